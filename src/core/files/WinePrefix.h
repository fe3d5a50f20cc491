// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex::WinePrefix {

// The directory of a prefix that holds its drives ("c:" and the rest), the drive root of DriveMap.
inline const QString DriveDirectory = QStringLiteral("dosdevices");

QString driveRoot(const QString &prefix);

// The prefix whose drive directory the root is; empty when it is none.
QString prefixOf(const QString &driveRoot);

// True when the drives under the root hold the program's data directory (C:\DuzIdUzu9), whatever
// the case of its name. A drive "c:" that leads nowhere holds nothing.
bool holdsData(const QString &driveRoot);

// Lays out a prefix as Wine would find it, without running anything of Wine's: the drive directory
// with "c:" leading to driveC, or, with driveC empty, to the prefix's own "drive_c". An existing
// "c:" is kept when it leads to the same place; one that leads elsewhere is an error.
Outcome create(const QString &prefix, const QString &driveC = {});

} // namespace orvex::WinePrefix
