// SPDX-License-Identifier: GPL-3.0-or-later
#include "WineStart.h"

#include "core/files/DataLocation.h"
#include "core/files/DriveMap.h"
#include "core/files/WinePrefix.h"

#include <QFileInfo>

namespace orvex {

bool isWindowsProgram(const QString &target)
{
    return target.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

Expected<WineStart> wineStart(const QString &target, const DriveMap &drives, const QString &wine,
                              const LocationEnvironment &environment)
{
    if (wine.isEmpty())
        return Error{Problem::WineMissing, target, {}};
    // On a drive, the program path means the same file to wine as to this program.
    const QString argument = DriveMap::isDrivePath(target) ? target : drives.toNative(target);
    const QString prefix = WinePrefix::prefixOf(drives.root());
    if (!prefix.isEmpty())
        return WineStart{wine, {argument}, prefix, {}};
    // A root of its own (a folder of drives, a copied drive C): wine's default prefix has another
    // drive C, so a prefix of our own leads to this one.
    const QString driveC = QFileInfo(drives.toNative(QStringLiteral("C:\\"))).canonicalFilePath();
    const QString ownDriveC = driveC.isEmpty() ? drives.toNative(QStringLiteral("C:\\")) : driveC;
    return WineStart{wine, {argument}, environment.linkedPrefix(ownDriveC), ownDriveC};
}

Outcome prepareWineStart(const WineStart &start)
{
    if (start.linkedDriveC.isEmpty())
        return Outcome::success();
    return WinePrefix::create(start.winePrefix, start.linkedDriveC);
}

} // namespace orvex
