#pragma once

#include <QString>

namespace orvex {

class AppContext;
class FileStore;
class Waits;
struct SettingFile;

// Files that another handler or a companion program reads next: replaced whole, then waited for
// with short waits until they are visible.
namespace HandOverFiles {

// How many short waits a file may take to appear before it is given up.
inline constexpr int MaxPolls = 100;

// True once the file exists; gives up after MaxPolls short waits.
bool waitUntilVisible(const AppContext &context, const QString &path);
bool waitUntilVisible(const FileStore &files, Waits &waits, const QString &path);

// Replaces the file by the one line and waits until it is visible. A file that cannot be written
// or does not appear is reported, naming it; false then.
bool publishLine(const AppContext &context, const SettingFile &file, const QString &line);

} // namespace HandOverFiles

} // namespace orvex
