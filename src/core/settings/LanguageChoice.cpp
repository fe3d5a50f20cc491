#include "LanguageChoice.h"

#include "core/files/FileStore.h"
#include "core/files/Settings.h"

#include <QDir>

namespace orvex::LanguageChoice {

namespace {

const QString CzechManual = QStringLiteral("Orvex Scan.pdf");
const QString EnglishManual = QStringLiteral("Orvex ScanEN.pdf");
const QString GermanManual = QStringLiteral("Orvex ScanDE.pdf");

constexpr int Czech = 0;
constexpr int German = 2;

} // namespace

bool write(const Settings &settings, int language)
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

Outcome placeManual(const FileStore &files, const QString &desktopDir, int language)
{
    if (desktopDir.isEmpty() || !files.isDir(desktopDir))
        return Error{Problem::DesktopMissing, desktopDir, {}};
    const QDir desktop(desktopDir);
    for (const QString &name : {CzechManual, EnglishManual, GermanManual})
        files.remove(desktop.filePath(name));
    const QString name = manualName(language);
    if (const auto manual = files.read(Dirs::Data + QLatin1Char('\\') + name))
        files.write(desktop.filePath(name), *manual);
    return std::nullopt;
}

} // namespace orvex::LanguageChoice
