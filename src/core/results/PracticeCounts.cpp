// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeCounts.h"

#include "core/files/FileStore.h"
#include "core/results/ResultsRecord.h"

namespace orvex {

PracticeCounts PracticeCounts::of(const FileStore &files, const QString &clientDataDir)
{
    PracticeCounts counts;
    for (const QString &name : files.fileNames(clientDataDir)) {
        const QString path = clientDataDir + QLatin1Char('\\') + name;
        if (!name.endsWith(QLatin1String(".scp"), Qt::CaseInsensitive)
            || files.size(path) != ResultsRecord::RecordSize)
            continue;
        ++counts.clients;
        quint8 kept = 0; // selectionBytes[1][1]
        if (files.readRange(path, 0, reinterpret_cast<char *>(&kept), sizeof kept).ok())
            counts.measurements += qMin(int(kept), ResultsRecord::MaxKept);
    }
    return counts;
}

} // namespace orvex
