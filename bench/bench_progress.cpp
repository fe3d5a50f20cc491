// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a client with 70 measurements: its figures and graphs' geometry, and the
// painting of the three graphs at the progress window's size (offscreen).
#include "core/analysis/Progress.h"
#include "core/analysis/ProgressGeometry.h"
#include "core/analysis/ProgressTable.h"
#include "core/results/ResultsRecord.h"
#include "ui/progress/ProgressChartView.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using orvex::ResultsRecord;
namespace Progress = orvex::Progress;
namespace ProgressGeometry = orvex::ProgressGeometry;

// The same limit is passed to the measurement figures and to the strength graph's geometry.
constexpr int Limit = 80;
// Findings and strength share 760 × 210; minutes is shorter at 760 × 140.
const QSize FindingsSize(760, 210);
const QSize MinutesSize(760, 140);
const QSize StrengthSize(760, 210);

// 70 measurements a week apart with strengths all over the scale and full output lists.
void fill(ResultsRecord &record)
{
    record.makeEmpty(46000.5);
    // Every slot is in use.
    record.selection(1, 1) = ResultsRecord::Slots;
    for (int slot = 1; slot <= ResultsRecord::Slots; ++slot) {
        record.writeStandardCodes(slot);
        // Slot 1 gets 46000.5 + 7 × (Slots − 1) and the last slot 46000.5, so measurements lie a
        // week apart with slot 1 the newest.
        record.date(slot) = 46000.5 + 7 * (ResultsRecord::Slots - slot);
        for (int band = 1; band <= 4; ++band) {
            // Strengths spread over the scale without randomness: the value is (row × 37 + band ×
            // 11 + slot × 5) % 96, e.g. row 1, band 1, slot 1 gives 53.
            for (int row = 1; row <= ResultsRecord::BandCounts[band - 1]; ++row)
                record.band(band, slot, row, 2) = quint16((row * 37 + band * 11 + slot * 5) % 96);
        }
        for (int row = 1; row <= ResultsRecord::MaxOutputs; ++row) {
            record.out(slot, row, 1) = 10.0 * row;
            // Column 2 cycles through 80 to 95 as row % 16 runs 0 to 15; frequencies are 10 Hz
            // steps.
            record.out(slot, row, 2) = 80 + row % 16;
            record.out(slot, row, 3) = 5;
        }
        // The count row records that the whole output list is in use for each slot.
        record.out(slot, ResultsRecord::OutCountRow, 1) = ResultsRecord::MaxOutputs;
    }
}

// The two lists the geometry and the table are computed from.
struct Computed
{
    QList<Progress::Measurement> measurements;
    QList<Progress::Strength> strengths;
};

Computed compute(const ResultsRecord &record, const Progress::Frequency &frequency)
{
    // Measurement figures depend on the limit; strengths follow only the chosen frequency.
    return {Progress::measurements(record, Limit), Progress::strengths(record, frequency)};
}

void BM_ProgressCompute(benchmark::State &state)
{
    ResultsRecord record;
    fill(record);
    // The followed frequency, built once outside the loop from code 3 and value 150.
    const Progress::Frequency frequency = Progress::fromCode(3, 150);
    for (auto _ : state) {
        const Computed computed = compute(record, frequency);
        // Each result is kept live, so no part of the computation is dropped from the timing.
        benchmark::DoNotOptimize(ProgressGeometry::findings(computed.measurements, FindingsSize));
        benchmark::DoNotOptimize(ProgressGeometry::minutes(computed.measurements, MinutesSize));
        benchmark::DoNotOptimize(ProgressGeometry::strength(computed.strengths, Limit, StrengthSize));
        benchmark::DoNotOptimize(
            orvex::progressTable(computed.measurements, orvex::FollowedFrequency{frequency, computed.strengths}, 1));
    }
}
BENCHMARK(BM_ProgressCompute)->Unit(benchmark::kMillisecond);

void BM_ProgressPaint(benchmark::State &state)
{
    ResultsRecord record;
    fill(record);
    // Computed once, outside the timing; the chart lambdas capture these lists by reference, so
    // they must stay alive as long as the views do.
    const Computed computed = compute(record, Progress::fromCode(3, 150));
    const QList<Progress::Measurement> &measurements = computed.measurements;
    const QList<Progress::Strength> &strengths = computed.strengths;
    orvex::ProgressChartView findings, minutes, strength;
    findings.resize(FindingsSize);
    minutes.resize(MinutesSize);
    strength.resize(StrengthSize);
    // Each view gets a function from size to geometry rather than fixed geometry; the findings
    // chart also gets one label per band.
    findings.showChart([&](QSize s) { return ProgressGeometry::findings(measurements, s); },
                       {QStringLiteral("Band 1"), QStringLiteral("Band 2"), QStringLiteral("Band 3"),
                        QStringLiteral("Band 4")});
    minutes.showChart([&](QSize s) { return ProgressGeometry::minutes(measurements, s); });
    strength.showChart([&](QSize s) { return ProgressGeometry::strength(strengths, Limit, s); });
    // One RGB32 image of the findings size serves all three views: it is at least as large as each
    // of them.
    QImage image(FindingsSize, QImage::Format_RGB32);
    for (auto _ : state) {
        for (const orvex::ProgressChartView *view : {&findings, &minutes, &strength}) {
            // A new painter per view, ended before the next view starts painting into the same
            // image.
            QPainter painter(&image);
            view->paint(painter);
        }
        // Keeps the painted pixels live so the painting is not optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ProgressPaint)->Unit(benchmark::kMillisecond);

} // namespace
