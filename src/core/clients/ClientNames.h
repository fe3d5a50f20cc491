// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>
#include <optional>

namespace orvex {

class FileStore;

// The identity of a client as typed: every per-client file name is built from it.
struct ClientIdentity
{
    QString surname;
    QString firstName;
    QString letter; // distinguishing letter, may be empty
    QString day;    // "88", "88", "8888" when the birth date was not given
    QString month;
    QString year;
};

// The names a client's files go by (lines 11, 13 and 14 of the record file).
struct ClientFileNames
{
    QString recordBaseName; // record base name: register directory + it + ".txt"
    QString exportSubdir;   // export sub-directory name
    QString exportPrefix;   // export file prefix
};

// The identity as it is stored: the letter cut to one character (a blank is no letter); surname and
// first name without trailing blanks, "X" when empty or blank.
ClientIdentity normalizedIdentity(ClientIdentity identity);

// The derived names of the (normalised) identity, made only of characters the code page holds.
// ASCII mode folds the names to 7-bit ASCII. NameUnfoldable when a character has no plain letter.
Expected<ClientFileNames> clientFileNames(const ClientIdentity &identity, bool asciiMode);

// Year, month and day: the stem a new client's results base name is numbered from.
QString resultsBaseStem(const ClientIdentity &identity);

// base + n with the smallest n in 1..255 for which neither a ".dat" nor a ".scp" file of that name
// is in the client data directory; nullopt when all 255 are taken.
std::optional<QString> nextResultsBaseName(const FileStore &files, const QString &base);

// A results base name (line 15) marked "ErrorSoubAdrdat" gets the marker and the five characters
// after it replaced by the next free number; a line without the marker comes back unchanged.
// nullopt when all numbers are taken.
std::optional<QString> repairResultsBaseName(const FileStore &files, const QString &line);

// A name read from a record file may only name a file inside its directory.
bool isSafeFileName(const QString &name);

} // namespace orvex
