// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WriteFaults.h"

#include <QString>

#include <functional>

namespace orvex {

// Replaces a file atomically: the bytes go to a temporary beside it, are flushed to the disk and
// renamed over the file, so that a crash leaves the old file or the new one, never none.
//
// A temporary is named ".~orvex-<file name>.<6 letters or digits>.tmp": a name no practitioner
// gives a file, so the clean-up of temporaries left by a killed save touches nothing of theirs.
namespace AtomicSave {

// A fresh temporary name beside the file at the native path.
QString temporaryName(const QString &native);

// Whether the file name is one of our temporaries of the file named fileName.
bool isTemporaryOf(const QString &candidate, const QString &fileName);

// Removes the temporaries a killed save of the file at the native path left beside it. Its directory
// is listed on the first call of the run only: every save calls this.
void removeStaleTemporaries(const QString &native);

// Creates a fresh temporary beside the file at the native path (a link's target), open for writing,
// with the permissions of the file it replaces or, when there is none, those of a new file (private). 0, with its
// name and descriptor (which the caller closes and, unless renamed, unlinks), or the error number.
int createTemporary(const QString &target, QByteArray &name, int &descriptor);

// Replaces the file at the native path with the bytes; 0, or the system's error number. Each step
// asks the faults first, when there are any. Once the new name is in place its folder is put on the
// disk too; should that fail, the file holds the new bytes but the error still comes back, as the
// change may not survive a power cut.
int replace(const QString &native, const char *data, qint64 length, WriteFaults *faults = nullptr);

// The same for content written in pieces: writeContent writes to the temporary's descriptor and
// returns 0, or an error number that abandons the save.
using ContentWriter = std::function<int(int descriptor)>;
int replaceWith(const QString &native, const ContentWriter &writeContent, WriteFaults *faults = nullptr);

// Puts the names in the folder at the native path on the disk, as after a rename into it; 0, or the
// system's error number. A file system that cannot sync a folder has nothing to put there.
int syncDirectory(const QString &nativeDir);

// Writes all the bytes to the descriptor; 0, or the system's error number.
int writeAll(int descriptor, const char *data, qint64 length);

} // namespace AtomicSave

} // namespace orvex
