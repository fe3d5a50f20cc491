// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a client: the record file and a results file of 30 measurements, against reading the same
// 2,444,128 bytes with plain POSIX calls.
#include "PosixRead.h"
#include "core/clients/ClientRecordFile.h"
#include "core/results/ResultsFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using orvex::ResultsRecord;

// One drive root for the whole run, prepared outside the timed loops.
struct ClientFiles
{
    // The drive root that both benchmarks share: every file here is written into it, and paths in
    // the program's drive form are turned into native ones through its file store's nativePath.
    orvex::test::TestEnvironment env;
    QString recordPath = QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Nováková Jana 05031975.txt");
    // Set in the constructor from ResultsFile::pathFor(resultsBaseName), the same name
    // BM_ClientRead derives from the record it reads, so the POSIX floor reads exactly the file
    // the client load reads.
    QString resultsPath;

    ClientFiles()
    {
        orvex::ClientRecord client;
        client.surname = QStringLiteral("Nováková");
        client.firstName = QStringLiteral("Jana");
        client.birthDate = QStringLiteral("05.03.1975");
        client.address1 = QStringLiteral("Dlouhá 12");
        client.savedDate = QStringLiteral("10.03.2026");
        client.recordBaseName = QStringLiteral("Nováková Jana 05031975");
        client.exportSubdir = QStringLiteral("Nováková Jana 1975");
        client.exportPrefix = QStringLiteral("FNovJ");
        client.resultsBaseName = QStringLiteral("197503051");
        // The record file is put in place empty first, then written through writeClientRecord,
        // with require checking the write's result.
        env.put(recordPath, {});
        orvex::test::require(orvex::writeClientRecord(env.files(), recordPath, client));

        ResultsRecord results;
        results.makeEmpty(46000.0);
        for (int slot = 1; slot <= 30; ++slot) {
            results.writeStandardCodes(slot);
            // Band counts are written per slot, and the strength loop below starts at row 2, so
            // row 1 of each band is left as writeBandCounts set it.
            results.writeBandCounts(slot);
            for (int b = 1; b <= ResultsRecord::Bands; ++b) {
                for (int row = 2; row <= ResultsRecord::BandCounts[b - 1]; ++row)
                    results.band(b, slot, row, 2) = quint16(env.random.below(96));
            }
            // Dates count back one per slot from 46090: slot 1 gets 46089 and slot 30 gets 46060,
            // so slot 1 is the newest.
            results.date(slot) = 46090.0 - slot;
        }
        // Set to 30, the number of slots filled above.
        results.selection(1, 1) = 30;
        resultsPath = orvex::ResultsFile::pathFor(client.resultsBaseName);
        env.put(resultsPath, {});
        orvex::test::require(orvex::ResultsFile::write(env.files(), resultsPath, results));
    }
};

ClientFiles &clientFiles()
{
    // Built on the first call and kept for the process, before any timed loop starts, so neither
    // benchmark pays for setup.
    static ClientFiles files;
    return files;
}

void BM_ClientRead(benchmark::State &state)
{
    const orvex::FileStore &files = clientFiles().env.files();
    const QString recordPath = clientFiles().recordPath;
    // One record reused across iterations; each read fills it again.
    ResultsRecord record;
    for (auto _ : state) {
        const auto client = orvex::readClientRecord(files, recordPath);
        // The results path comes from the record just read, so the timing covers the whole chain:
        // record file, then the derived results path, then the results file.
        const auto result = orvex::ResultsFile::read(files, orvex::ResultsFile::pathFor(client->resultsBaseName),
                                                     record);
        // A failed read, or any outcome other than Found::Read, stops the run instead of timing
        // iterations that did less work.
        if (!result || *result != orvex::ResultsFile::Found::Read) {
            state.SkipWithError("the results file was not read");
            break;
        }
        benchmark::DoNotOptimize(record.bytes());
    }
}
// Registered without a unit, so it reports in the library's default nanoseconds.
BENCHMARK(BM_ClientRead);

// The physical floor: the same bytes with open/read/close into a ready buffer.
void BM_RawRead2444128(benchmark::State &state)
{
    const QByteArray native = QFile::encodeName(clientFiles().env.files().nativePath(clientFiles().resultsPath));
    // Allocated once outside the loop; posixRead reads at most buffer.size() bytes, so any shorter
    // count means the file was shorter than RecordSize or could not be opened.
    std::vector<char> buffer(ResultsRecord::RecordSize);
    for (auto _ : state) {
        if (posixRead(native.constData(), buffer) != buffer.size()) {
            state.SkipWithError("the results file was not read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_RawRead2444128);

} // namespace
