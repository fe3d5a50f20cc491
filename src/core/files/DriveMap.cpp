// SPDX-License-Identifier: GPL-3.0-or-later
#include "DriveMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace orvex {

namespace {

// The entry of dir whose name equals name without regard to case; name itself when there is none.
// The names are read as they are listed, without a look at each entry.
QString matchEntry(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    DIR *listing = ::opendir(QFile::encodeName(dir).constData());
    if (!listing)
        return name;
    QString match = name;
    while (const dirent *entry = ::readdir(listing)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (entryName.compare(name, Qt::CaseInsensitive) == 0 && entryName != QLatin1String(".")
            && entryName != QLatin1String("..")) {
            match = entryName;
            break;
        }
    }
    ::closedir(listing);
    return match;
}

bool existsAsGiven(const QString &native)
{
    struct stat info;
    return ::stat(QFile::encodeName(native).constData(), &info) == 0;
}

bool isDirectoryAsGiven(const QString &native)
{
    struct stat info;
    return ::stat(QFile::encodeName(native).constData(), &info) == 0 && S_ISDIR(info.st_mode);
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

    // A path whose every name is on the disk as given maps to itself: one look at the disk instead of
    // two per level. So does its directory, leaving only the last name to match.
    const QString drive = path.left(2).toLower();
    QString exact = m_root + QLatin1Char('/') + drive;
    for (const QString &part : std::as_const(parts))
        exact += QLatin1Char('/') + part;
    if (existsAsGiven(exact))
        return exact;
    if (!parts.isEmpty()) {
        const QString directory = exact.left(exact.size() - parts.last().size() - 1);
        if (isDirectoryAsGiven(directory))
            return directory + QLatin1Char('/') + matchEntry(directory, parts.last());
    }

    QString current = m_root + QLatin1Char('/') + matchEntry(m_root, drive);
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

QString DriveMap::shownPath(const QString &path) const
{
    const QString native = QFileInfo(toNative(path)).absoluteFilePath();
    // The part that exists is resolved; what is still to be made follows it as named.
    QString existing = native;
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        const QFileInfo info(existing);
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        existing = info.absolutePath();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    const QString shown = rest.isEmpty() ? real : QDir(real).filePath(rest);
    return QDir::toNativeSeparators(shown);
}

QString DriveMap::shownPathForCompanions(const QString &path) const
{
    const QString shown = shownPath(path);
    const QString windows = isDrivePath(path) ? path : toWindows(QFileInfo(path).absoluteFilePath());
    if (!isDrivePath(windows))
        return shown;
    return shown + QStringLiteral(" (") + windows + QLatin1Char(')');
}

} // namespace orvex
