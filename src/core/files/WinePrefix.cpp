// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinePrefix.h"

#include "DriveMap.h"
#include "PrivateModes.h"
#include "SettingFiles.h"
#include "SystemFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvex::WinePrefix {

namespace {

const QString DriveC = QStringLiteral("c:");
const QString OwnDriveC = QStringLiteral("drive_c");
// The link Wine itself makes: relative, so that the prefix can be moved as a whole.
const QString OwnDriveCLink = QStringLiteral("../drive_c");

} // namespace

QString driveRoot(const QString &prefix)
{
    // cleanPath drops doubled or trailing slashes: "/home/u/.wine/" gives
    // "/home/u/.wine/dosdevices".
    return QDir::cleanPath(prefix + QLatin1Char('/') + DriveDirectory);
}

QString prefixOf(const QString &driveRoot)
{
    const QFileInfo root(QDir::cleanPath(driveRoot));
    // A trailing slash is cleaned away first, so "/p/dosdevices/" gives "/p". The name comparison
    // is case-sensitive, and any other last component gives the empty string.
    return root.fileName() == DriveDirectory ? root.absolutePath() : QString();
}

bool holdsData(const QString &driveRoot)
{
    // isDir follows the "c:" link, so a dangling link gives false.
    return QFileInfo(DriveMap(driveRoot).toNative(Dirs::Data)).isDir();
}

Outcome create(const QString &prefix, const QString &driveC)
{
    const QString drives = driveRoot(prefix);
    const QString link = drives + QLatin1Char('/') + DriveC;
    // With no driveC, the link is relative to the drive directory and points back up into the
    // prefix.
    const QString target = driveC.isEmpty() ? OwnDriveCLink : QDir::cleanPath(driveC);
    if (driveC.isEmpty()) {
        if (const int error = PrivateModes::makePath(prefix + QLatin1Char('/') + OwnDriveC))
            return systemFailure(Problem::DirectoryUncreatable, prefix + QLatin1Char('/') + OwnDriveC, error);
    }
    // PrivateModes::makePath returns the system error number, or 0 on success.
    if (const int error = PrivateModes::makePath(drives))
        return systemFailure(Problem::DirectoryUncreatable, drives, error);
    const QFileInfo existing(link);
    // exists() follows links and is false for a dangling one, so isSymLink is checked as well; a
    // dangling "c:" counts as present and is compared, not replaced.
    if (existing.isSymLink() || existing.exists()) {
        const QString leadsTo = existing.isSymLink() ? existing.symLinkTarget() : existing.absoluteFilePath();
        // The own drive_c is compared as an absolute path because symLinkTarget gives the link's
        // target resolved to an absolute path.
        const QString wanted = driveC.isEmpty() ? QFileInfo(prefix + QLatin1Char('/') + OwnDriveC).absoluteFilePath()
                                                : target;
        if (QDir::cleanPath(leadsTo) == wanted)
            return Outcome::success();
        return Error{Problem::PrefixDriveElsewhere, link, leadsTo};
    }
    // QFile::link gives no error number, so the failure has no detail and no fault.
    if (!QFile::link(target, link))
        return Error{Problem::DirectoryUncreatable, link, {}};
    return Outcome::success();
}

} // namespace orvex::WinePrefix
