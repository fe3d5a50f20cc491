#pragma once

#include "DriveMap.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace orvex {

// The file layer: every file the program reads, writes or deletes goes through here, by program path
// ("C:\DuzIdUzu9\dLangv.dat") or native absolute path. Writes are atomic (a temporary file that is
// flushed and renamed over the old one), so a crash leaves the old file or the new one, never none.
class FileStore
{
public:
    explicit FileStore(DriveMap drives);

    const DriveMap &drives() const { return m_drives; }
    QString nativePath(const QString &path) const { return m_drives.toNative(path); }

    bool exists(const QString &path) const;
    bool isDir(const QString &path) const;
    qint64 size(const QString &path) const;       // -1 when missing
    // Deletes a file; a missing file is no error. False when an existing file could not be removed.
    bool remove(const QString &path) const;
    // Creates one directory level when it does not exist.
    bool ensureDir(const QString &path) const;

    // Whole content (at most maxBytes when >= 0); nullopt when the file is missing or unreadable.
    std::optional<QByteArray> read(const QString &path, qint64 maxBytes = -1) const;
    // Reads exactly into buffer; false when the file is shorter or unreadable.
    bool readInto(const QString &path, char *buffer, qint64 length) const;
    bool write(const QString &path, const QByteArray &bytes) const;
    bool write(const QString &path, const char *data, qint64 length) const;

    // Text files in the code page, CR LF on write, CR LF or LF on read.
    std::optional<QStringList> readLines(const QString &path) const;
    bool writeLines(const QString &path, const QStringList &lines) const;

    // Names of the files in a directory.
    QStringList fileNames(const QString &dirPath) const;

    // Last error of a failed operation, naming the file.
    QString lastError() const { return m_lastError; }
    // The system's reason alone, without the file.
    QString lastReason() const { return m_lastReason; }

private:
    bool fail(const QString &path, const QString &what) const;

    DriveMap m_drives;
    mutable QString m_lastError;
    mutable QString m_lastReason;
};

} // namespace orvex
