// SPDX-License-Identifier: GPL-3.0-or-later
// The result lists of the main window at limit 0: every row of the four bands (3800 lines) and a
// full output list of 200 entries, filled offscreen.
#include "core/text/DateTimeValue.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "support/TestEnvironment.h"
#include "ui/main/ProgramWindows.h"
#include "ui/main/MainWindow.h"

#include <benchmark/benchmark.h>

namespace {

using orvex::ResultsRecord;

// One measurement with every strength set and an output list of 200 entries.
void fillMeasurement(ResultsRecord &record, orvex::RandomSource &random, double now)
{
    record.makeEmpty(now);
    record.selection(1, 1) = 1;
    for (int b = 1; b <= ResultsRecord::Bands; ++b) {
        for (int row = 1; row <= ResultsRecord::BandCounts[b - 1]; ++row)
            record.band(b, 1, row, 2) = quint16(random.below(96));
    }
    for (int i = 1; i <= ResultsRecord::MaxOutputs; ++i) {
        record.out(1, i, 1) = 7.83 * i;
        record.out(1, i, 2) = 85;
        record.out(1, i, 3) = 5;
    }
    record.out(1, ResultsRecord::OutCountRow, 1) = ResultsRecord::MaxOutputs;
}

void BM_ListRefresh(benchmark::State &state)
{
    orvex::test::TestEnvironment env;
    env.put(orvex::Setting::Limit.path, QByteArray(1, '\0'));
    orvex::Look look;
    orvex::CurrentClient client;
    orvex::ProgramWindows windows(env.context(), look, client);
    const QString path = orvex::ResultsFile::pathFor(QStringLiteral("197503051"));
    orvex::ResultsRecord record;
    fillMeasurement(record, env.random, orvex::DateTimeValue::fromDateTime(env.clock.now()));
    client.replaceResultsRecord(record);
    if (!orvex::ResultsFile::write(env.files(), path, client.resultsRecord()).ok()) {
        state.SkipWithError("the results file cannot be written");
        return;
    }
    client.setResultsPath(path);
    for (auto _ : state)
        windows.main().fillResultLists();
}

} // namespace

BENCHMARK(BM_ListRefresh)->Unit(benchmark::kMillisecond);
