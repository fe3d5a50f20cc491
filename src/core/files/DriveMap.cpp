#include "DriveMap.h"

#include <QDir>
#include <QFileInfo>

namespace orvex {

namespace {

// The entry of dir whose name equals name without regard to case; name itself when there is none.
QString matchEntry(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

DriveMap::DriveMap(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
}

bool DriveMap::isDrivePath(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()
        && path.at(0).unicode() < 128;
}

QString DriveMap::toNative(const QString &path) const
{
    if (!isDrivePath(path)) {
        if (path.startsWith(QLatin1Char('/')))
            return path;
        // Relative program paths (an empty register directory, say) stay relative.
        return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }

    // Components after the drive; "." is dropped and ".." never climbs above the drive, as on Windows.
    QStringList parts;
    // Both separators count. A plain split: every file access maps its path here, and a pattern
    // would be compiled on every call.
    const QStringList raw = path.mid(2).replace(QLatin1Char('/'), QLatin1Char('\\'))
                                .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &part : raw) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }

    QString current = m_root;
    QString drive = matchEntry(current, path.left(2).toLower());
    current += QLatin1Char('/') + drive;
    bool matching = QFileInfo(current).isDir();
    for (const QString &part : parts) {
        const QString name = matching ? matchEntry(current, part) : part;
        current += QLatin1Char('/') + name;
        matching = matching && QFileInfo(current).isDir();
    }
    return current;
}

QString DriveMap::toWindows(const QString &nativePath) const
{
    const QString clean = QDir::cleanPath(nativePath);
    if (!clean.startsWith(m_root + QLatin1Char('/')))
        return nativePath;
    const QString rest = clean.mid(m_root.size() + 1);
    if (!isDrivePath(rest) || (rest.size() > 2 && rest.at(2) != QLatin1Char('/')))
        return nativePath;
    QString result = rest.left(1).toUpper() + QLatin1Char(':') + rest.mid(2);
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (result.size() == 2)
        result += QLatin1Char('\\');
    return result;
}

} // namespace orvex
