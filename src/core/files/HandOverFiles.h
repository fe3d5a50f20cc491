// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class FileStore;
class Settings;
class Waits;
struct SettingFile;

// Files that another handler or a companion program reads next: replaced whole, then waited for
// with short waits until they are visible.
namespace HandOverFiles {

// How many short waits a file may take to appear before it is given up.
inline constexpr int MaxPolls = 100;

// True once the file exists; gives up after MaxPolls short waits.
bool waitUntilVisible(const FileStore &files, Waits &waits, const QString &path);

// Replaces the file by the one line and waits until it is visible. A file that cannot be written
// or does not appear is reported to the settings observer: false.
bool publishLine(Settings &settings, Waits &waits, const SettingFile &file, const QString &line);

} // namespace HandOverFiles

} // namespace orvex
