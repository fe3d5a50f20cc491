// SPDX-License-Identifier: GPL-3.0-or-later
// One report of a measurement with 200 output entries: its texts, its four graphs and the PDF.
#include "core/report/MeasurementReport.h"
#include "core/results/ResultsRecord.h"
#include "ui/report/ReportLayout.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one filled record and request once; each iteration times building the report and
// rendering its PDF together, and DoNotOptimize keeps the PDF from being discarded.
void BM_Report(benchmark::State &state)
{
    orvex::ResultsRecord record;
    record.makeEmpty(46000.5);
    record.selection(1, 1) = 1;
    for (int band = 1; band <= 4; ++band) {
        // Each value is (row*37 + band*11) % 101, so always 0 to 100; for example, row 1 of band 1
        // gives 48.
        for (int row = 1; row <= orvex::ResultsRecord::BandCounts[band - 1]; ++row)
            record.band(band, 1, row, 2) = quint16((row * 37 + band * 11) % 101);
    }
    for (int row = 1; row <= orvex::ResultsRecord::MaxOutputs; ++row) {
        record.out(1, row, 1) = 10.0 * row;
        // Column 2 cycles 80 to 99 with the row.
        record.out(1, row, 2) = 80 + row % 20;
        record.out(1, row, 3) = 5;
    }
    // Matches the MaxOutputs rows filled above.
    record.out(1, orvex::ResultsRecord::OutCountRow, 1) = orvex::ResultsRecord::MaxOutputs;
    orvex::ReportRequest request;
    request.surname = QStringLiteral("Novakova");
    request.firstName = QStringLiteral("Jana");
    request.birthDate = QStringLiteral("05.03.1975");
    // Points at the local record, which lives for the whole benchmark.
    request.record = &record;
    request.measurementDate = QStringLiteral("10.03.2026 10:00:00");
    request.language = 1;
    for (auto _ : state) {
        const orvex::MeasurementReport report = orvex::buildReport(request);
        benchmark::DoNotOptimize(orvex::ReportLayout::pdf(report, record, request.language));
    }
}
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond);

} // namespace
