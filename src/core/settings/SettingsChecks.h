// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class FileStore;

// The checks of the settings window's text fields.
namespace SettingsChecks {

// A COM port number as the companion programs take it: "1" to "99" without a leading zero.
bool isComPort(const QString &text);

// A directory path in the one form the export and the companion programs read: trailing blanks
// removed (the first character always stays), "/" written as "\", doubled separators after the
// start made one, and one "\" at the end. An empty text stays empty.
QString normaliseDirectory(const QString &text);

// The typed directory as it is to be stored (empty stays empty), or why it cannot be: a path
// without a drive ("X:\..."), which the companion programs cannot read as a Windows path; a
// character Windows does not allow in a path; a file in place of the directory; no such directory.
Expected<QString> directoryToStore(const FileStore &files, const QString &typed);

} // namespace SettingsChecks

} // namespace orvex
