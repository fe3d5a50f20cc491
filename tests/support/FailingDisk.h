// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QFileInfo>
#include <QList>
#include <QMetaType>

#include <cerrno>
#include <limits>

namespace orvex::test {

// A disk that refuses steps the way the system does, for as long as it is attached to the file layer:
// after writesLeft more of the steps have gone through, every one (or every one for the file named
// onlyFile) fails with the error number, up to refusalsAtMost times. By default the steps are the
// creation of a file or folder: each save and each new folder counts once, and deletions still work,
// as on a full disk.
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

    int refusal(DiskStep step, const QString &native) override
    {
        if (!steps.contains(step))
            return 0;
        if (!onlyFile.isEmpty() && QFileInfo(native).fileName() != onlyFile)
            return 0;
        if (writesLeft > 0) {
            --writesLeft;
            return 0;
        }
        if (refusals == refusalsAtMost)
            return 0;
        ++refusals;
        return m_error;
    }

    QList<DiskStep> steps{DiskStep::Create, DiskStep::MakeDir};
    int writesLeft = 0;
    QString onlyFile;
    // A disk that fails once, or a few times, and then works again.
    int refusalsAtMost = std::numeric_limits<int>::max();
    int refusals = 0;

private:
    FileStore &m_files;
    int m_error;
};

} // namespace orvex::test

Q_DECLARE_METATYPE(orvex::FileFault)
Q_DECLARE_METATYPE(orvex::DiskStep)
