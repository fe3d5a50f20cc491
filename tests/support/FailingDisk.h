// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QFileInfo>
#include <QMetaType>

#include <cerrno>

namespace orvex::test {

// A disk that refuses writes and directory creations the way the system does, for as long as it is
// attached to the file layer: after writesLeft more have gone through, every one (or every one of
// the file named onlyFile) fails with the error number. Deletions still work, as on a full disk.
class FailingDisk final : public WriteFaults
{
public:
    explicit FailingDisk(FileStore &files, int error = ENOSPC)
        : m_files(files)
        , m_error(error)
    {
        m_files.setWriteFaults(this);
    }
    ~FailingDisk() override { m_files.setWriteFaults(nullptr); }
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    int writeError(const QString &native) override
    {
        if (!onlyFile.isEmpty() && QFileInfo(native).fileName() != onlyFile)
            return 0;
        if (writesLeft > 0) {
            --writesLeft;
            return 0;
        }
        ++refusals;
        return m_error;
    }

    int writesLeft = 0;
    QString onlyFile;
    int refusals = 0;

private:
    FileStore &m_files;
    int m_error;
};

} // namespace orvex::test

Q_DECLARE_METATYPE(orvex::FileFault)
