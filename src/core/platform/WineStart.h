// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>
#include <QStringList>

namespace orvex {

class DriveMap;
struct LocationEnvironment;

// True for a program of the companion family that is a Windows one (".exe").
bool isWindowsProgram(const QString &target);

// How a Windows program is started on a desktop without Windows: through wine, always in a prefix
// whose drive C is the program's own drive C, so that both see the same "C:\..." files.
struct WineStart
{
    QString program;       // the wine executable
    QStringList arguments; // the program to run, as a Windows path where it lies on a drive
    QString winePrefix;    // WINEPREFIX
    // Set when the root is no prefix's: the drive C that winePrefix, one of our own, must lead to.
    QString linkedDriveC;
};

// The start of a Windows program (wine: its path, empty when it is not installed: WineMissing).
Expected<WineStart> wineStart(const QString &target, const DriveMap &drives, const QString &wine,
                              const LocationEnvironment &environment);

// Makes the prefix of our own a start needs; nothing for a start in an existing prefix.
Outcome prepareWineStart(const WineStart &start);

} // namespace orvex
