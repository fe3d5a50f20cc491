// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisSave.h"

#include "core/files/FileStore.h"
#include "core/results/ResultsFile.h"

namespace orvex::AnalysisSave {

Outcome saveResults(FileStore &files, const QString &path, const ResultsRecord &record)
{
    const Outcome written = ResultsFile::write(files, path, record);
    if (written.ok())
        return written;
    Error failure = written.error();
    failure.what = Problem::OutputListUnsaved; // told as the output list's save, naming the file
    return failure;
}

} // namespace orvex::AnalysisSave
