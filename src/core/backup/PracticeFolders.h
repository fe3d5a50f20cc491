// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

class FileStore;

// The folders that make up a practice, and how their files are named inside a backup archive:
// "C:\DuzIdUzu9\dLangv.dat" is the entry "C/DuzIdUzu9/dLangv.dat". Entry names say the drive but
// no colon, so that every archive tool unpacks them as relative paths.
namespace PracticeFolders {

// The data directory (with the results files), the therapy folder, and the register directory of
// the settings when it lies outside both; as entry names.
QStringList backupRoots(const FileStore &files);

// The register directory the settings name (the default when they name none), without a trailing "\".
QString registerDir(const FileStore &files);
// The same from the lines of the register setting file.
QString registerDirFrom(const QStringList &settingLines);

QString entryName(const QString &programPath);
QString programPath(const QString &entryName);

// Whether the entry is the root itself or lies below it; names match without regard to case.
bool isWithin(const QString &entry, const QString &root);

// Whether the file (program path) belongs to the running program rather than to the practice: the
// run marker. Such a file is never backed up, and never restored over the running program's own.
bool isPerRunState(const QString &programPath);

// A relative name of plain levels: no drive colon, no "\", no empty, "." or ".." level.
bool isSafeEntryName(const QString &entry);

} // namespace PracticeFolders

} // namespace orvex
