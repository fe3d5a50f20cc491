#include "AnalysisSave.h"

#include "core/files/FileStore.h"
#include "core/results/ResultsFile.h"

namespace orvex::AnalysisSave {

Outcome saveResults(FileStore &files, const QString &path, const ResultsRecord &record)
{
    Outcome failed = ResultsFile::write(files, path, record);
    if (failed)
        failed->what = Problem::OutputListUnsaved; // told as the output list's save, naming the file
    return failed;
}

} // namespace orvex::AnalysisSave
