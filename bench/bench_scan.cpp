// SPDX-License-Identifier: GPL-3.0-or-later
// The scan: its computation alone, the whole procedure with its file reads and durable writes, and
// the physical floor of a durable store of one results file.
#include "PosixRead.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/scan/ScanConstants.h"
#include "core/scan/ScanMeasurement.h"
#include "core/scan/ScanProcedure.h"
#include "core/scan/ScanSlot.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using orvex::ResultsRecord;

constexpr int Measurements = 30;

// A record of 30 measurements with every strength set.
void fillMeasurements(ResultsRecord &record, orvex::RandomSource &random)
{
    record.makeEmpty(46000.0);
    for (int slot = 1; slot <= Measurements; ++slot) {
        record.writeStandardCodes(slot);
        record.writeBandCounts(slot);
        for (int b = 1; b <= ResultsRecord::Bands; ++b) {
            for (int row = 2; row <= ResultsRecord::BandCounts[b - 1]; ++row)
                record.band(b, slot, row, 2) = quint16(random.below(96));
        }
        record.date(slot) = 46090.0 - slot;
    }
    record.selection(1, 1) = Measurements;
}

class SilentObserver final : public orvex::ScanObserver
{
public:
    void step(const QString &) override {}
    void clearDisplay() override {}
    void notice(const QString &) override {}
    void trace(const QString &) override {}
};

// One client on a temporary drive, with 30 stored measurements and the start-up's empty register.
struct ScanDrive
{
    orvex::test::TestEnvironment env;
    QString resultsPath = orvex::ResultsFile::pathFor(QStringLiteral("197503051"));

    ScanDrive()
    {
        env.putFlag(orvex::Setting::FreshScanRegister.path);
        ResultsRecord results;
        fillMeasurements(results, env.random);
        env.put(resultsPath, QByteArray(results.bytes(), ResultsRecord::RecordSize));
    }
};

void BM_ScanCompute(benchmark::State &state)
{
    orvex::MersenneRandom random;
    random.seed(20260310);
    ResultsRecord stored;
    fillMeasurements(stored, random);
    ResultsRecord record;
    orvex::ScanSlot working;
    for (auto _ : state) {
        const auto constants = orvex::ScanConstants::compute(50, 2);
        working.prepareFromCodes();
        orvex::ScanMeasurement::measure(working, constants, random, true);
        record.shiftFrom(stored, Measurements);
        working.storeInto(record);
        benchmark::DoNotOptimize(record.bytes());
    }
}
BENCHMARK(BM_ScanCompute);

void BM_ScanStore(benchmark::State &state)
{
    ScanDrive drive;
    SilentObserver observer;
    ResultsRecord resultsRecord;
    const orvex::ScanRequest request{QStringLiteral("197503051"), drive.resultsPath, 50};
    for (auto _ : state) {
        // A day later every scan is a fresh one that also starts the day's register.
        drive.env.clock.advanceSeconds(24 * 3600 + 60);
        const auto outcome = orvex::ScanProcedure(drive.env.context().services(), observer).run(request, resultsRecord);
        if (!outcome || *outcome != orvex::ScanOutcome::Stored) {
            state.SkipWithError("the scan was not stored");
            break;
        }
    }
}
BENCHMARK(BM_ScanStore)->Unit(benchmark::kMillisecond);

// The physical floor of a durable store: read the record's bytes, write them to another file and
// flush it to the disk, with plain POSIX calls.
void BM_RawCopy2444128(benchmark::State &state)
{
    ScanDrive drive;
    const QByteArray from = QFile::encodeName(drive.env.files().nativePath(drive.resultsPath));
    const QByteArray to = QFile::encodeName(drive.env.root() + QStringLiteral("/copy.scp"));
    std::vector<char> buffer(ResultsRecord::RecordSize);
    for (auto _ : state) {
        const size_t done = posixRead(from.constData(), buffer);
        const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        size_t written = 0;
        while (out >= 0 && written < done) {
            const ssize_t n = ::write(out, buffer.data() + written, done - written);
            if (n <= 0)
                break;
            written += size_t(n);
        }
        const bool synced = out >= 0 && ::fdatasync(out) == 0;
        if (out >= 0)
            ::close(out);
        if (done != buffer.size() || written != done || !synced) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}
BENCHMARK(BM_RawCopy2444128)->Unit(benchmark::kMillisecond);

} // namespace
