// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageChoice.h"

#include "core/files/FileStore.h"
#include "core/files/Settings.h"

#include <QDir>

namespace orvex::LanguageChoice {

namespace {

// Stores the chosen language and puts that language's manual on the desktop. Three manuals exist.
// placeManual removes all three from the desktop before copying the chosen one from the data
// directory.
const QString CzechManual = QStringLiteral("Orvex Scan.pdf");
const QString EnglishManual = QStringLiteral("Orvex ScanEN.pdf");
const QString GermanManual = QStringLiteral("Orvex ScanDE.pdf");

// Only 0 and 2 have their own manual; in manualName, 1, 3 and 4 fall to the English one.
constexpr int Czech = 0;
constexpr int German = 2;

} // namespace

bool write(Settings &settings, int language)
{
    return settings.writeInteger(Setting::Language, language);
}

QString manualName(int language)
{
    switch (language) {
    case Czech:
        return CzechManual;
    case German:
        return GermanManual;
    default:
        return EnglishManual;
    }
}

Outcome placeManual(FileStore &files, const QString &desktopDir, int language)
{
    if (desktopDir.isEmpty() || !files.isDir(desktopDir))
        return Error{Problem::DesktopMissing, desktopDir, {}};
    const QDir desktop(desktopDir);
    // Erase results are ignored, so a failure here does not stop the copy.
    for (const QString &name : {CzechManual, EnglishManual, GermanManual})
        (void)files.erase(desktop.filePath(name)); // an old manual that stays does no harm
    const QString name = manualName(language);
    const Expected<QByteArray> manual = files.read(Dirs::Data + QLatin1Char('\\') + name);
    // Returned as success, so a missing manual only leaves the desktop without one.
    if (!manual)
        return Outcome::success(); // no manual installed for the language: nothing to place
    return files.replace(desktop.filePath(name), *manual);
}

} // namespace orvex::LanguageChoice
