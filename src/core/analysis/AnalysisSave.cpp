#include "AnalysisSave.h"

#include "core/files/FileStore.h"
#include "core/results/ResultsFile.h"

namespace orvex::AnalysisSave {

Outcome TlUloz(const FileStore &files, const QString &path, const VysledkyklientSc &record)
{
    if (ResultsFile::write(files, path, record))
        return std::nullopt;
    // The file layer's text starts with the path, which the message names already.
    QString reason = files.lastError();
    const QString prefix = path + QStringLiteral(": ");
    if (reason.startsWith(prefix))
        reason.remove(0, prefix.size());
    return Error{Problem::OutputListUnsaved, path, reason};
}

} // namespace orvex::AnalysisSave
