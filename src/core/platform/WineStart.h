#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvex {

class DriveMap;

// How a Windows program (".exe") of the companion family is started on a desktop without Windows:
// through wine, inside the Wine prefix whose dosdevices the drive root is, so that the program finds
// the same "C:\..." files as this one.
struct WineStart
{
    QString program;        // the wine executable
    QStringList arguments;  // the program to run
    QString winePrefix;     // WINEPREFIX; empty: wine's default prefix
};

// nullopt when the target is no ".exe" or wine is not installed (wine: its path, empty when missing);
// the desktop's default handler opens it then.
std::optional<WineStart> wineStart(const QString &target, const DriveMap &drives, const QString &wine);

} // namespace orvex
