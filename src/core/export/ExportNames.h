// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvex {

// The names an export writes under: the date tag of today, the program name with its three files,
// the program and protocol directories and the protocol files.
namespace ExportNames {

inline constexpr int DateTagLength = 40;

// Today's short date cut before its first separator (". / - :" or a blank; "08.12.2025" gives the
// day "08"), or with yearFirst to the two-digit year ("25").
QString dateTag(const QString &shortDate, bool yearFirst);

struct ProgramNames
{
    QString name;    // the program's name
    QString txt;     // TXT program file
    QString drellix; // Drellix program file (".csv")
    QString zentar;  // Zentar program file
};

// exportPrefix is the client's export file prefix ("FNovJ"); its first letter is not used.
// sAfterDate: "PosF.dat" exists; sAtEnd: "PosF2.dat" exists.
ProgramNames programNames(const QString &exportPrefix, const QString &dateTag, bool sAfterDate, bool sAtEnd);

// Directories end with a backslash (or a slash for a native base directory).
struct Directories
{
    QString program;
    QString protocol;
    QStringList toCreate; // in order, each created when missing
};

// baseLine: the first line of "0cestaEx.txt", nullopt when there is none; subdirectories: "0podadr.txt"
// exists. A sub-directory name that would lead outside the base directory, or a base that is no full
// path, is refused.
Expected<Directories> directories(const std::optional<QString> &baseLine, const QString &exportSubdir,
                                  bool subdirectories);

// recordBaseName is the client's record base name.
QString scanProtocolName(const QString &recordBaseName, const QString &dateTag);
QString summaryProtocolName(const QString &recordBaseName);

} // namespace ExportNames

} // namespace orvex
