#include "SettingsChecks.h"

#include "core/files/DriveMap.h"
#include "core/files/FileStore.h"

namespace orvex::SettingsChecks {

namespace {

constexpr int LongestComPort = 2;

} // namespace

bool isComPort(const QString &text)
{
    if (text.isEmpty() || text.size() > LongestComPort)
        return false;
    const QChar first = text.at(0);
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        return false;
    return text.size() == 1 || (text.at(1) >= QLatin1Char('0') && text.at(1) <= QLatin1Char('9'));
}

QString normaliseDirectory(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype end = text.size();
    while (end > 1 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    QString path = text.left(end);
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path;
}

bool directoryExists(const FileStore &files, const QString &normalised)
{
    const QString dir = normalised.chopped(1);
    if (!DriveMap::isDrivePath(dir))
        return false;
    return files.isDir(dir);
}

} // namespace orvex::SettingsChecks
