#include "WineStart.h"

#include "core/files/DriveMap.h"

#include <QDir>
#include <QFileInfo>

namespace orvex {

namespace {

const QString DosDevices = QStringLiteral("dosdevices");

} // namespace

std::optional<WineStart> wineStart(const QString &target, const DriveMap &drives, const QString &wine)
{
    if (wine.isEmpty() || !target.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return std::nullopt;
    const QFileInfo root(drives.root());
    // Inside the prefix the program path means the same file to wine as to this program.
    if (root.fileName() == DosDevices && DriveMap::isDrivePath(target))
        return WineStart{wine, {target}, QDir::cleanPath(root.absolutePath())};
    return WineStart{wine, {drives.toNative(target)}, {}};
}

} // namespace orvex
