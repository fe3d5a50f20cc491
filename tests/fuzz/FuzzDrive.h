// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvex::fuzz {

// One drive root for the whole fuzz run; each input is written where the program would read it.
class FuzzDrive
{
public:
    static FuzzDrive &instance()
    {
        static FuzzDrive drive;
        return drive;
    }

    FileStore &files() const { return m_files; }

    void put(const QString &path, const QByteArray &bytes) const
    {
        const QString native = m_files.nativePath(path);
        QDir().mkpath(QFileInfo(native).path());
        QFile file(native);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    void remove(const QString &path) const { QFile::remove(m_files.nativePath(path)); }

private:
    FuzzDrive()
        : m_files(DriveMap(m_dir.path()))
    {
    }

    QTemporaryDir m_dir;
    mutable FileStore m_files; // the readers under test take it as the program does
};

// The fuzz input as bytes.
inline QByteArray input(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut into `parts` pieces at the separator byte 0xFF (missing pieces are empty).
inline QList<QByteArray> pieces(const QByteArray &bytes, int parts)
{
    QList<QByteArray> split = bytes.split('\xff');
    split.resize(parts);
    return split;
}

} // namespace orvex::fuzz
