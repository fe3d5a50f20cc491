// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeCounts.h"

#include "core/files/FileStore.h"
#include "core/results/ResultsRecord.h"

namespace orvex {

// Only names ending in ".scp", in any case, are looked at, and each is joined to the directory
// with a backslash. A file counts as a client only when measurementsIn gives a value, so files of
// the wrong size add neither a client nor measurements.
PracticeCounts PracticeCounts::of(const FileStore &files, const QString &clientDataDir)
{
    PracticeCounts counts;
    for (const QString &name : files.fileNames(clientDataDir)) {
        if (!name.endsWith(QLatin1String(".scp"), Qt::CaseInsensitive))
            continue;
        if (const std::optional<int> kept = measurementsIn(files, clientDataDir + QLatin1Char('\\') + name)) {
            ++counts.clients;
            counts.measurements += *kept;
        }
    }
    return counts;
}

std::optional<int> PracticeCounts::measurementsIn(const FileStore &files, const QString &resultsPath)
{
    // The size must equal RecordSize exactly. A longer file, which ResultsFile::read would still
    // accept, is not counted here.
    if (files.size(resultsPath) != ResultsRecord::RecordSize)
        return std::nullopt;
    quint8 kept = 0; // selectionBytes[1][1]
    if (!files.readRange(resultsPath, 0, reinterpret_cast<char *>(&kept), sizeof kept).ok())
        return 0; // a client all the same; the unreadable file is reported where it is used
    // The stored byte is capped at MaxKept, so a byte larger than MaxKept still counts only
    // MaxKept measurements.
    return qMin(int(kept), ResultsRecord::MaxKept);
}

} // namespace orvex
