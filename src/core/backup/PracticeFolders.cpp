// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeFolders.h"

#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"

namespace orvex::PracticeFolders {

namespace {

// Keeps at least three characters, so a drive root such as "C:\" survives whole, while "C:\Data\\"
// shrinks to "C:\Data".
QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 3 && (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'))))
        path.chop(1);
    return path;
}

} // namespace

QString registerDirFrom(const QStringList &settingLines)
{
    // Only the first line of the setting file counts; a missing, empty or all-blank first line
    // falls back to the setting's default line.
    const QString stored = settingLines.isEmpty() ? QString() : settingLines.first().trimmed();
    return withoutTrailingSeparators(stored.isEmpty() ? Setting::RegisterDir.defaultLine : stored);
}

QString registerDir(const FileStore &files)
{
    // A setting file that cannot be read gives an empty list and so the default directory.
    const Expected<QStringList> lines = files.readLines(Setting::RegisterDir.path);
    return registerDirFrom(lines ? *lines : QStringList());
}

QStringList backupRoots(const FileStore &files)
{
    // The data folder is always the first root and the therapy folder the second; the check below
    // relies on these two places.
    QStringList roots{entryName(Dirs::Data), entryName(Dirs::Therapy)};
    const QString registerPath = registerDir(files);
    // A register outside the drives (a native path) is not the practice's to restore over.
    if (DriveMap::isDrivePath(registerPath)) {
        const QString registerEntry = entryName(registerPath);
        // The register is added as a root only if it is not inside either of the first two roots,
        // so its files do not go into the archive twice.
        if (isSafeEntryName(registerEntry) && !isWithin(registerEntry, roots.at(0))
            && !isWithin(registerEntry, roots.at(1)))
            roots << registerEntry;
    }
    return roots;
}

QString entryName(const QString &programPath)
{
    // Drops the drive colon and upper-cases the drive letter: "c:\Data\" becomes "c:\Data", then
    // "\Data", then "/Data", and finally "C/Data".
    QString rest = withoutTrailingSeparators(programPath).mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return programPath.left(1).toUpper() + rest;
}

QString programPath(const QString &entryName)
{
    // Reverses entryName: "C/Data/" gives "/Data/", then "/Data", then "\Data", and finally
    // "C:\Data"; the letter's case is kept as it is.
    QString rest = entryName.mid(1);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return entryName.left(1) + QLatin1Char(':') + rest;
}

bool isWithin(const QString &entry, const QString &root)
{
    if (!entry.startsWith(root, Qt::CaseInsensitive))
        return false;
    // The boundary check stops "C/Data2" from counting as within "C/Data".
    return entry.size() == root.size() || entry.at(root.size()) == QLatin1Char('/');
}

bool isPerRunState(const QString &programPath)
{
    // Compares the whole path, ignoring case; a file below the run marker's path does not match.
    return programPath.compare(Setting::RunMarker.path, Qt::CaseInsensitive) == 0;
}

bool isSafeEntryName(const QString &entry)
{
    QString name = entry;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1); // a directory entry
    const QStringList levels = name.split(QLatin1Char('/'));
    const QString drive = levels.first();
    // The first level must be a single ASCII letter, which stands for the drive.
    if (drive.size() != 1 || drive.at(0).unicode() > 127 || !drive.at(0).isLetter())
        return false;
    for (const QString &level : levels) {
        // An empty level also rejects a leading "/" and a doubled "/".
        if (level.isEmpty() || level == QLatin1String(".") || level == QLatin1String(".."))
            return false;
        for (const QChar c : level) {
            if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
                return false;
        }
    }
    return true;
}

} // namespace orvex::PracticeFolders
