// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// The steps at which the system can refuse a change to the disk.
enum class DiskStep {
    Create,        // a temporary file comes into being
    Write,         // its content goes in
    Sync,          // its content is put on the disk
    Close,         // it is closed
    Rename,        // it, or a file or folder, takes its new name
    DirectorySync, // a folder's changed names are put on the disk
    MakeDir,       // a folder is created
    Remove,        // a file or folder is removed
};

// Stands in for the system's refusals: tests drive a full, failing or read-only disk with it. The file
// layer asks it before each step; a step it refuses does not happen and fails with its error number,
// except a close, which the system completes even when it reports a failure.
class WriteFaults
{
public:
    virtual ~WriteFaults() = default;
    // The system error number the step meets; 0: none. native is the file the step is for: the file a
    // temporary replaces, the new name of a rename, the folder made or removed, the file a folder sync
    // puts on the disk.
    virtual int refusal(DiskStep step, const QString &native) = 0;
};

// The refusal of the faults, when there are any, or of the system call: 0, or the error number.
template<typename SystemCall>
int attemptStep(WriteFaults *faults, DiskStep step, const QString &native, const SystemCall &call)
{
    if (const int refused = faults ? faults->refusal(step, native) : 0)
        return refused;
    return call();
}

} // namespace orvex
