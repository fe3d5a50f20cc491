// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DriveMap.h"
#include "FileContents.h"
#include "WriteFaults.h"
#include "core/platform/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>

class QFile;

namespace orvex {

// The file layer: every file the program reads, writes or deletes goes through here, by program path
// ("C:\DuzIdUzu9\dLangv.dat") or native absolute path. Writes are atomic (a temporary file that is
// flushed and renamed over the old one), so a crash leaves the old file or the new one, never none.
// A failure comes back as an Error naming the file, with the system's text as the detail and its
// reason as the fault.
class FileStore
{
public:
    explicit FileStore(DriveMap drives);

    const DriveMap &drives() const { return m_drives; }
    QString nativePath(const QString &path) const { return m_drives.toNative(path); }

    bool exists(const QString &path) const;
    bool isDir(const QString &path) const;
    qint64 size(const QString &path) const; // -1 when missing
    QDateTime lastModified(const QString &path) const; // invalid when missing
    // Deletes a file; a missing file is no error.
    Outcome erase(const QString &path);
    // Creates one directory level when it does not exist.
    Outcome makeDir(const QString &path);
    // Creates every missing level of a directory path.
    Outcome makePath(const QString &path);

    // Whole content (at most maxBytes when >= 0).
    Expected<QByteArray> read(const QString &path, qint64 maxBytes = -1) const;
    // Reads exactly length bytes into buffer; a shorter file is an error.
    Outcome readInto(const QString &path, char *buffer, qint64 length) const;
    // Reads exactly length bytes from offset on; a shorter file is an error.
    Outcome readRange(const QString &path, qint64 offset, char *buffer, qint64 length) const;
    // Replaces the file with the bytes.
    Outcome replace(const QString &path, const QByteArray &bytes);
    Outcome replace(const QString &path, const char *data, qint64 length);

    // One file of a group that is replaced together.
    struct Replacement
    {
        QString path;
        QByteArray bytes;
    };
    // Replaces several files together, as a ReplacementGroup does.
    Outcome replaceAll(const QList<Replacement> &files);

    // Text files in the code page, CR LF on write, CR LF or LF on read.
    Expected<QStringList> readLines(const QString &path) const;
    Outcome replaceLines(const QString &path, const QStringList &lines);

    // Names of the files in a directory.
    QStringList fileNames(const QString &dirPath) const;

    // Every step that changes the disk asks the faults first; nullptr: the system alone decides.
    void setWriteFaults(WriteFaults *faults) { m_writeFaults = faults; }
    // Existence, sizes and whole or partial reads ask the contents instead of the disk; nullptr: the disk.
    void setFileContents(const FileContents *contents) { m_contents = contents; }
    // Everything below a directory, as paths relative to it with "/" between levels, sorted.
    // Links are neither followed nor listed: only real files and directories are.
    struct Tree
    {
        QStringList files;
        QStringList dirs;
    };
    Tree tree(const QString &dirPath) const;

    // An open file to read in pieces, for files too large to hold whole.
    Expected<std::shared_ptr<QFile>> openForReading(const QString &path) const;

    // Replaces the file with the bytes `source` yields, chunk by chunk: it points *chunk at its next
    // bytes and returns their number, 0 at the end, or an Error that abandons the file.
    using ChunkSource = std::function<Expected<qint64>(char **chunk)>;
    Outcome replaceFrom(const QString &path, const ChunkSource &source);

    // Puts a file that a library wrote itself, and its name, on the disk, as the layer's own saves are.
    Outcome flushToDisk(const QString &path);

    // Renames a file or directory within its file system and puts the new name on the disk; `to` must
    // not exist.
    Outcome rename(const QString &from, const QString &to);
    // Removes a directory with everything in it; a missing directory is no error.
    Outcome removeTree(const QString &path);

private:
    friend class ReplacementGroup;
    // What the contents hold at the path, or the error of a missing file.
    Expected<const QByteArray *> contentOf(const QString &path) const;

    DriveMap m_drives;
    WriteFaults *m_writeFaults = nullptr;
    const FileContents *m_contents = nullptr;
};

} // namespace orvex
