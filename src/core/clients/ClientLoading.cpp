#include "ClientLoading.h"

#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "core/clients/ClientNames.h"
#include "core/platform/AppContext.h"
#include "core/text/DateTimeValue.h"
#include "core/files/HandOverFiles.h"

namespace orvex::ClientLoading {

namespace {

constexpr int ResultsBaseLine = 15;
constexpr int ReadBackAttempts = 10;

} // namespace

bool isUsableName(const QString &name)
{
    return name.isEmpty() || isSafeFileName(name);
}

Outcome repairRecordFile(const AppContext &context, const QString &recordPath)
{
    const FileStore &files = context.files();
    if (!files.exists(recordPath))
        return {};
    auto lines = files.readLines(recordPath);
    if (!lines)
        return {false, QStringLiteral("The client record %1 cannot be read.").arg(recordPath)};
    if (lines->size() < ResultsBaseLine)
        return {};
    QString &line = (*lines)[ResultsBaseLine - 1];
    const auto repaired = repairResultsBaseName(files, line);
    if (!repaired) {
        return {false, QStringLiteral("The client record %1 needs a new results file number, but all 255 "
                                      "numbers of its birth date are taken. Nothing was changed.")
                           .arg(recordPath)};
    }
    if (*repaired == line)
        return {};
    line = *repaired;
    if (!files.writeLines(recordPath, *lines))
        return {false, files.lastError()};
    context.waits().shortWait();
    return {};
}

bool publishResultsPath(const AppContext &context, const QString &resultsPath)
{
    for (int attempt = 1; attempt <= ReadBackAttempts; ++attempt) {
        HandOverFiles::publishLine(context, Setting::CurrentResults, resultsPath);
        const QString readBack = context.settings().line(Setting::CurrentResults);
        for (int i = 0; i < attempt; ++i)
            context.waits().shortWait();
        if (readBack == resultsPath)
            return true;
    }
    return false;
}

std::optional<ClientRecord> readRecord(const AppContext &context, const QString &recordPath, QString *problem)
{
    auto record = readClientRecord(context.files(), recordPath);
    if (!record) {
        *problem = QStringLiteral("The client record %1 cannot be read.").arg(recordPath);
        return std::nullopt;
    }
    for (const QString &name : {record->recordBaseName, record->exportSubdir, record->exportPrefix,
                                record->resultsBaseName}) {
        if (!isUsableName(name)) {
            *problem = QStringLiteral("The client record %1 names the file \"%2\", which is not a plain "
                                      "file name. The record was not used.")
                           .arg(recordPath, name);
            return std::nullopt;
        }
    }
    return record;
}

Outcome createResultsFile(const AppContext &context, const QString &resultsPath, VysledkyklientSc &record)
{
    if (context.files().exists(resultsPath))
        return {};
    record.makeEmpty(DateTimeValue::fromDateTime(context.clock().now()));
    if (!ResultsFile::write(context.files(), resultsPath, record))
        return {false, context.files().lastError()};
    if (!HandOverFiles::waitUntilVisible(context, resultsPath))
        return {false, QStringLiteral("The file %1 was written but does not appear.").arg(resultsPath)};
    return {};
}

} // namespace orvex::ClientLoading
