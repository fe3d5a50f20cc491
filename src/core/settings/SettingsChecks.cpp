// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsChecks.h"

#include "core/files/DriveMap.h"
#include "core/files/FileStore.h"

#include <QRegularExpression>

namespace orvex::SettingsChecks {

namespace {

// Checks and normalises the texts typed in the settings window. normaliseDirectory only reshapes a
// path. directoryToStore normalises first, then rejects, in this order, a path that is not a drive
// path, one with a forbidden character, and one that names no existing directory.
constexpr int LongestComPort = 2;
constexpr qsizetype DrivePrefix = 2; // "X:"
// Besides these, any control character below 0x20 is forbidden.
const QString ForbiddenInPath = QStringLiteral("<>:\"|?*");

// The first character Windows does not allow in the path after its drive, or none.
std::optional<QChar> forbiddenCharacter(const QString &path)
{
    // Starts after "X:", so the drive's own colon is not taken as forbidden.
    for (qsizetype i = DrivePrefix; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c.unicode() < 0x20 || ForbiddenInPath.contains(c))
            return c;
    }
    return std::nullopt;
}

} // namespace

bool isComPort(const QString &text)
{
    if (text.isEmpty() || text.size() > LongestComPort)
        return false;
    const QChar first = text.at(0);
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        return false;
    // For example, "7" and "42" pass, while "0", "07" and "100" fail.
    return text.size() == 1 || (text.at(1) >= QLatin1Char('0') && text.at(1) <= QLatin1Char('9'));
}

QString normaliseDirectory(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype end = text.size();
    // end stops at 1, so a text of only blanks keeps one blank and is not made empty.
    while (end > 1 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    QString path = text.left(end);
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A path that starts with two separators names a network share: its start is kept as it is.
    const QString start = path.left(DrivePrefix);
    QString rest = path.mid(DrivePrefix);
    // Traced: "d:/data//x  " becomes "d:\data\x\", and "//srv//a" keeps its leading "\\" and
    // becomes "\\srv\a\".
    rest.replace(QRegularExpression(QStringLiteral("\\\\{2,}")), QStringLiteral("\\"));
    path = start + rest;
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path;
}

Expected<QString> directoryToStore(const FileStore &files, const QString &typed)
{
    const QString path = normaliseDirectory(typed);
    if (path.isEmpty())
        return path;
    const QString shown = typed.trimmed();
    if (!DriveMap::isDrivePath(path) || path.at(DrivePrefix) != QLatin1Char('\\'))
        return Error{Problem::DirectoryNotFull, shown, {}};
    if (const auto forbidden = forbiddenCharacter(path))
        return Error{Problem::DirectoryForbiddenCharacter, shown, QString(*forbidden)};
    // The trailing separator is dropped before asking whether the directory exists.
    const QString dir = path.chopped(1);
    if (files.isDir(dir))
        return path;
    // Something that exists but is not a directory is a file in the directory's place.
    if (files.exists(dir))
        return Error{Problem::DirectoryIsFile, shown, {}};
    return Error{Problem::DirectoryMissing, shown, {}};
}

} // namespace orvex::SettingsChecks
