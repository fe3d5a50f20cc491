// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvex {
class FileStore;
}

namespace orvex::crash {

// A practice restored from a backup, through the program's own restore, over a practice of another
// generation: the crash test kills the restore and checks what the next start leaves in use.
namespace RestoreRounds {

// The folders a restore replaces (program paths): the data, the therapy folder and a register of its
// own outside both, so that the switch renames three folders.
QStringList liveFolders();

// Writes a small practice whose every file, and the names of some, depend on the generation.
void writePractice(FileStore &files, int generation);

// Backs up the practice of the generation, written in a scratch root, into the archive (native path),
// encrypted.
bool writeArchive(const QString &archive, int generation);

// Restores the archive over the practice in use: checks and unpacks it, calls beforeSwitch, and
// switches over. False on any failure.
bool restore(FileStore &files, const QString &archive, const std::function<void()> &beforeSwitch);

// What a practice holds, folder by folder: path below the folder -> bytes ("/"-ended: a folder).
using Contents = QList<QMap<QString, QByteArray>>;
Contents contents(const FileStore &files, const QStringList &folders);

// The practice of the generation as the restore leaves it in use.
Contents expectedContents(int generation);

// The folders a restore has kept the replaced data in, in the order of liveFolders().
QStringList keptFolders(const FileStore &files);

} // namespace RestoreRounds

} // namespace orvex::crash
