// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Replaces the file at the native path with the bytes; 0, or the system's error number. A nonzero
// refusal fails the write with that number once the temporary exists, as the system would.
int replace(const QString &native, const char *data, qint64 length, int refusal = 0);

// The same for content written in pieces: writeContent writes to the temporary's descriptor and
// returns 0, or an error number that abandons the save.
using ContentWriter = std::function<int(int descriptor)>;
int replaceWith(const QString &native, const ContentWriter &writeContent, int refusal = 0);

// Writes all the bytes to the descriptor; 0, or the system's error number.
int writeAll(int descriptor, const char *data, qint64 length);

} // namespace AtomicSave

} // namespace orvex
