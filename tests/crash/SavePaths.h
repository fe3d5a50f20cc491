// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QMap>
#include <QString>
#include <QStringList>

namespace orvex {
class FileStore;
}

namespace orvex::crash {

// The program's save paths, run over a drive root with contents that depend only on the
// generation and on the files already there, so that the checker knows every file's old and new bytes.
namespace SavePaths {

// The directories, and the settings that switch every export file on; written before the saves.
void prepare(FileStore &files);
// The settings files prepare writes: they are neither saved nor temporaries.
QStringList fixtures();

// Saves every file of the generation through the program's own code; false on the first failure.
bool saveAll(FileStore &files, int generation);

// Program path -> the exact bytes saveAll writes for the generation over the files now in `current`
// (the summary protocol only grows, so its new bytes depend on its old ones).
QMap<QString, QByteArray> expectedFiles(const FileStore &current, int generation);

// The export's working copy of the summary protocol passes through the protocol's old bytes on its
// way to the new ones: for that file, the path whose old bytes it may hold as well; else empty.
QString workingCopySource(const QString &path);

// Files replaced together in a given order, as (first, then): whenever `then` holds its new bytes,
// `first` does too, since companion programs rely on seeing them change in that order.
QList<QPair<QString, QString>> replacedInOrder();

} // namespace SavePaths

} // namespace orvex::crash
