// SPDX-License-Identifier: GPL-3.0-or-later
// One export of a full output list (200 entries): hand-over files, the TXT, Zentar and Drellix
// programs, a new summary protocol and the scan protocol; against writing the same bytes to the
// same files as safely as the file layer does (temporary file, sync to disk, rename) with plain
// POSIX calls. The syncs to disk dominate both.
#include "core/export/ExportProcedure.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

using orvex::ResultsRecord;

// The two directories exportedFiles lists to find every program and protocol file an export
// writes.
const QString ProgramDir = QStringLiteral("C:\\OrvexTherapy\\Program");
const QString ProtocolDir = QStringLiteral("C:\\OrvexTherapy\\Protocol");

// Drops every step, notice and trace message, so the timing carries no reporting cost.
class NoTrace final : public orvex::ProcedureObserver
{
public:
    void step(const QString &) override {}
    void notice(const QString &) override {}
    void trace(const QString &) override {}
};

struct ExportBench
{
    orvex::test::TestEnvironment env;
    ResultsRecord record;
    orvex::ExportRequest request;
    NoTrace trace;
    // The summary protocol an export creates; it is removed before each export so every run
    // creates it anew.
    QString summaryPath = ProtocolDir + QStringLiteral("\\Nováková Jana 05031975 Scan SUMA.txt");

    ExportBench()
    {
        // Putting the flag files of these three settings turns on the Zentar and Drellix programs
        // and the summary protocol, so one export writes all of them.
        for (const orvex::SettingFile &on :
             {orvex::Setting::ExportZentar, orvex::Setting::ExportDrellix, orvex::Setting::ProtocolSummary})
            env.putFlag(on.path);
        record.makeEmpty(46000.0);
        // One measurement in use, in slot 1.
        record.selection(1, 1) = 1;
        for (int i = 1; i <= ResultsRecord::MaxOutputs; ++i) {
            // Frequencies grow with the square of the index: entry 1 is 7.83 and entry 200 is 7.83
            // × 40,000 = 313,200.
            record.out(1, i, 1) = 7.83 * i * i;
            record.out(1, i, 2) = 85;
            record.out(1, i, 3) = 5;
        }
        // The count row holds how many output entries are in use, here every one.
        record.out(1, ResultsRecord::OutCountRow, 1) = ResultsRecord::MaxOutputs;
        request.resultsPath = orvex::ResultsFile::pathFor(QStringLiteral("197503051"));
        env.put(request.resultsPath, {});
        // The results file is written once here, outside every timed loop.
        orvex::test::require(orvex::ResultsFile::write(env.files(), request.resultsPath, record));
        request.recordPath = QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Nováková Jana 05031975.txt");
        request.recordBaseName = QStringLiteral("Nováková Jana 05031975");
        request.exportSubdir = QStringLiteral("Nováková Jana 1975");
        request.exportPrefix = QStringLiteral("FNovJ");
        request.client = {QStringLiteral("Jana"), QStringLiteral("Nováková"), QString(), QStringLiteral("05"),
                          QStringLiteral("03"), QStringLiteral("1975"), QStringLiteral("Dlouhá 12"), QString(),
                          QString(), QString(), QString(), QString()};
        // Caption texts handed to the export for the protocols it writes.
        request.captions = {QStringLiteral("Birthdate: "), QStringLiteral("Date: "), QStringLiteral("Oweral time: "),
                            QStringLiteral(" min."), QStringLiteral("Protocol:"), QStringLiteral("Number of findings:"),
                            QStringLiteral("Frequency:")};
        request.totalTimeText = QStringLiteral("1000");
        // The minute figures are set once, so every export gets the same figures and writes the
        // same bytes.
        request.outputMinutes = 1000;
        request.plusMinutes = 2;
        request.exportMinutes = 3;
    }

    // Each call builds a fresh ExportProcedure; it counts as success only when a result comes back
    // with status Exported.
    bool exportOnce()
    {
        orvex::ExportProcedure procedure(env.context().services(), trace);
        const auto exported = procedure.run(request, record);
        return exported && exported->status == orvex::ExportStatus::Exported;
    }

    // A new summary protocol every time, so that every run writes the same bytes.
    void removeSummary() { QFile::remove(env.files().nativePath(summaryPath)); }
};

ExportBench &bench()
{
    // Built on the first call and then shared, so BM_Export and the floor use the same files.
    static ExportBench instance;
    return instance;
}

void BM_Export(benchmark::State &state)
{
    ExportBench &b = bench();
    for (auto _ : state) {
        // Removing the summary is paused out of the timing, so only the export itself is measured.
        state.PauseTiming();
        b.removeSummary();
        state.ResumeTiming();
        if (!b.exportOnce()) {
            state.SkipWithError("the export failed");
            break;
        }
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// Every file one export writes, with its bytes, as native paths.
std::vector<std::pair<QByteArray, QByteArray>> exportedFiles(ExportBench &b)
{
    b.removeSummary();
    // One export run so every file exists with the bytes an export writes; the files are then read
    // back below.
    b.exportOnce();
    const orvex::FileStore &store = b.env.files();
    QStringList paths;
    // The three hand-over setting files an export writes, besides the program and protocol
    // directories.
    for (const orvex::SettingFile &handOver :
         {orvex::Setting::LastExport, orvex::Setting::CurrentRecordShared, orvex::Setting::SummaryScratch})
        paths << store.nativePath(handOver.path);
    for (const QString &dir : {ProgramDir, ProtocolDir}) {
        // Every file present in these directories counts, including the summary the export just
        // created.
        for (const QString &name : store.fileNames(dir))
            paths << store.nativePath(dir) + QLatin1Char('/') + name;
    }
    std::vector<std::pair<QByteArray, QByteArray>> files;
    for (const QString &path : paths) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Each path is kept encoded for the POSIX calls, and each file's content is held in memory
        // so the timed loop only writes.
        files.emplace_back(QFile::encodeName(path), file.readAll());
    }
    return files;
}

// The physical floor: the same bytes into the same files, each through a synced temporary file and rename.
void BM_RawAtomicWriteExport(benchmark::State &state)
{
    // Collected once before timing; this runs one export itself.
    const auto files = exportedFiles(bench());
    std::int64_t bytes = 0;
    for (const auto &file : files)
        bytes += file.second.size();
    for (auto _ : state) {
        for (const auto &[path, content] : files) {
            // The temporary file sits beside its target, so the rename stays within one directory.
            const QByteArray temporary = path + ".tmp";
            const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Each step short-circuits on the first failure; the write must cover the whole
            // content, and fsync comes before rename so the content is on disk before the name
            // changes.
            if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size()
                || ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.constData(), path.constData()) != 0) {
                state.SkipWithError("a file could not be written");
                // Returns at once, leaving the files and bytes counters unset for a failed run.
                return;
            }
        }
    }
    // Number of files and total bytes per round, to compare with the export's own output.
    state.counters["files"] = double(files.size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RawAtomicWriteExport)->Unit(benchmark::kMillisecond);

} // namespace
