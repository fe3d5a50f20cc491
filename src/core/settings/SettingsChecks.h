#pragma once

#include <QString>

namespace orvex {

class FileStore;

// The checks of the settings window's text fields.
namespace SettingsChecks {

// A COM port number as the companion programs take it: "1" to "99" without a leading zero.
bool isComPort(const QString &text);

// A directory path as it is stored: trailing blanks removed (the first character always stays)
// and one "\" at the end. An empty text stays empty.
QString normaliseDirectory(const QString &text);

// True when the normalised path names an existing directory on a drive ("X:\..."). Other paths are
// refused: the companion programs read the stored path as a Windows path.
bool directoryExists(const FileStore &files, const QString &normalised);

} // namespace SettingsChecks

} // namespace orvex
