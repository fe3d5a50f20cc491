// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryDir>

namespace orvex::fuzz {

// One drive for the whole fuzz run, whose files are held in memory: each input is put where the
// program would read it, and no file is written for it.
class FuzzDrive final : public FileContents
{
public:
    static FuzzDrive &instance()
    {
        static FuzzDrive drive;
        return drive;
    }

    FileStore &files() { return m_files; }

    void put(const QString &path, const QByteArray &bytes) { m_held.insert(m_files.nativePath(path), bytes); }
    void remove(const QString &path) { m_held.remove(m_files.nativePath(path)); }

    const QByteArray *contentOf(const QString &native) const override
    {
        const auto found = m_held.constFind(native);
        return found == m_held.cend() ? nullptr : &found.value();
    }

private:
    FuzzDrive()
        : m_files(DriveMap(m_dir.path()))
    {
        m_files.setFileContents(this);
    }

    QTemporaryDir m_dir; // the drive root's paths; nothing is written there
    FileStore m_files;   // the readers under test take it as the program does
    QHash<QString, QByteArray> m_held;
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
