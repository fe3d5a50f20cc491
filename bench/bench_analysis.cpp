// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window: opening it on a client of 70 measurements, and computing and painting the
// graph at the design width; each beside the floor of the same work: filling the surface (and, for
// the opening, writing the same 2,444,128 bytes that its save writes, with plain POSIX calls).
#include "core/analysis/GraphGeometry.h"
#include "core/clients/CurrentClient.h"
#include "core/results/ResultsFile.h"
#include "support/TestEnvironment.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/GraphView.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramWindows.h"
#include "ui/windows/Look.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using orvex::ResultsRecord;

const QSize WindowSize(1245, 628);
const QSize GraphSize(1245, 307);
constexpr int Measurements = 70;
constexpr int Outputs = 50;

// Every slot measured, strengths as a scan spreads them, and an output list on the newest.
void fillClient(ResultsRecord &record, orvex::RandomSource &random)
{
    record.makeEmpty(46000.0);
    for (int slot = 1; slot <= Measurements; ++slot) {
        record.writeStandardCodes(slot);
        for (int b = 1; b <= ResultsRecord::Bands; ++b) {
            for (int row = 1; row <= ResultsRecord::BandCounts[b - 1]; ++row)
                record.band(b, slot, row, 2) = quint16(random.below(96));
        }
        record.date(slot) = 46090.0 - slot;
    }
    record.selection(1, 1) = Measurements;
    for (int i = 1; i <= Outputs; ++i) {
        record.out(1, i, 1) = 7.83 * i;
        record.out(1, i, 2) = 85;
        record.out(1, i, 3) = 5;
    }
    record.out(1, ResultsRecord::OutCountRow, 1) = Outputs;
}

void BM_AnalysisStart(benchmark::State &state)
{
    orvex::test::TestEnvironment env;
    orvex::Look look;
    orvex::CurrentClient client;
    orvex::ProgramWindows windows(env.context(), look, client);
    const QString path = orvex::ResultsFile::pathFor(QStringLiteral("197503051"));
    orvex::ResultsRecord record;
    fillClient(record, env.random);
    client.replaceResultsRecord(record);
    env.put(path, {});
    if (!orvex::ResultsFile::write(env.files(), path, client.resultsRecord()).ok()) {
        state.SkipWithError("the results file cannot be written");
        return;
    }
    client.setResultsPath(path);
    for (auto _ : state)
        windows.main().openAnalysis();
}
BENCHMARK(BM_AnalysisStart)->Unit(benchmark::kMillisecond);

// The floor of the opening: the window's surface filled once and the record written once.
void BM_AnalysisStartFloor(benchmark::State &state)
{
    orvex::test::TestEnvironment env;
    const QByteArray native = QFile::encodeName(env.root() + QStringLiteral("/record.scp"));
    const std::vector<char> bytes(ResultsRecord::RecordSize, '\x01');
    QImage surface(WindowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter(&surface).fillRect(surface.rect(), Qt::lightGray);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        if (fd >= 0)
            ::close(fd);
        if (!written) {
            state.SkipWithError("the file cannot be written");
            break;
        }
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_AnalysisStartFloor)->Unit(benchmark::kMillisecond);

void BM_GraphRepaint(benchmark::State &state)
{
    orvex::test::TestEnvironment env;
    ResultsRecord record;
    fillClient(record, env.random);
    orvex::GraphView graph;
    graph.resize(GraphSize);
    QImage surface(GraphSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        graph.showCurve(orvex::GraphGeometry::curve(record, {1, 4, 0}, graph.size()), 4, 0);
        graph.setLimit(80);
        QPainter painter(&surface);
        graph.paint(painter);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_GraphRepaint)->Unit(benchmark::kMillisecond);

// The floor of a repaint: the same surface filled white.
void BM_GraphSurfaceFill(benchmark::State &state)
{
    QImage surface(GraphSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter(&surface).fillRect(surface.rect(), Qt::white);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_GraphSurfaceFill)->Unit(benchmark::kMillisecond);

} // namespace
