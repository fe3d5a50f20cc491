// SPDX-License-Identifier: GPL-3.0-or-later
// The pathogen lookup: 200 output entries (a full output list) against a pathogen list of 5,000
// lines and one of 200,000 lines (about 10 MB), more than the largest list a practitioner is likely
// to keep, both groupings; as the analysis window pays for it (the lookup and the lines it shows) and
// as the report pays for it (every line); against reading the same list with plain POSIX calls.
#include "PosixRead.h"
#include "core/analysis/PathogenLookup.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "support/TestEnvironment.h"
#include "ui/analysis/AnalysisControls.h"
#include "ui/analysis/PathogenMatchModel.h"

#include <QFile>
#include <QListView>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using orvex::PathogenLookup::Entry;
using orvex::PathogenLookup::Grouping;

constexpr int Entries = 200;
constexpr int MaxHz = 1000000;

// A drive root holding a pathogen list of the given number of lines: ranges and single
// frequencies over the whole scale, with names of Czech and Latin words.
struct PathogenList
{
    orvex::test::TestEnvironment env;
    QList<Entry> entries;
    qint64 bytes = 0;

    explicit PathogenList(int lines)
    {
        QStringList file;
        file.reserve(lines);
        for (int i = 0; i < lines; ++i) {
            const qint64 low = qint64(env.random.below(MaxHz));
            const QString name = QStringLiteral("Bakterie Streptococcus č. %1 (kmen %2)").arg(i).arg(low % 97);
            if (i % 3 == 0)
                file << QString::number(low) + QStringLiteral(";") + name;
            else
                file << QStringLiteral("%1jjjmezerajjj%2;").arg(low).arg(low + qint64(env.random.below(2000))) + name;
        }
        env.put(orvex::Setting::PathogenList.path, orvex::CodePage::encodeLines(file));
        bytes = env.files().size(orvex::Setting::PathogenList.path);
        for (int i = 0; i < Entries; ++i)
            entries << Entry{double(env.random.below(MaxHz * 100)) / 100, 80 + double(env.random.below(20))};
    }
};

PathogenList &pathogenList(int lines)
{
    static std::map<int, std::unique_ptr<PathogenList>> lists;
    auto &list = lists[lines];
    if (!list)
        list = std::make_unique<PathogenList>(lines);
    return *list;
}

// The analysis window's pathogen list at its own size, shown offscreen.
struct PathogenView
{
    QWidget window;
    orvex::PathogenMatchModel model;
    QListView *view = nullptr;

    PathogenView()
    {
        view = orvex::buildAnalysisControls(&window).pathogenMatchList;
        view->setModel(&model);
        view->show();
        window.show();
    }
};

// What the window pays: the lookup, then the text of the lines from the top to the view's bottom edge.
void BM_PathogenLookup(benchmark::State &state)
{
    const PathogenList &list = pathogenList(int(state.range(0)));
    const auto grouping = Grouping(state.range(1));
    PathogenView shown;
    int lines = 0;
    int shownLines = 0;
    for (auto _ : state) {
        auto found = orvex::PathogenLookup::lookUp(list.env.files(), list.entries, grouping);
        if (found.problem) {
            state.SkipWithError("the pathogen list was not read whole");
            break;
        }
        shown.model.setMatches(std::move(found.matches));
        shown.view->doItemsLayout();
        const int last = shown.view->indexAt(QPoint(0, shown.view->viewport()->height() - 1)).row();
        lines = shown.model.rowCount();
        shownLines = last < 0 ? lines : last + 1;
        for (int row = 0; row < shownLines; ++row)
            benchmark::DoNotOptimize(shown.model.index(row).data());
    }
    state.counters["bytes"] = double(list.bytes);
    state.counters["lines"] = double(lines);
    state.counters["shown"] = double(shownLines);
}
BENCHMARK(BM_PathogenLookup)
    ->ArgNames({"pathogens", "grouping"})
    ->Args({5000, int(Grouping::ByEntry)})
    ->Args({5000, int(Grouping::ByPathogen)})
    ->Args({200000, int(Grouping::ByEntry)})
    ->Args({200000, int(Grouping::ByPathogen)})
    ->Unit(benchmark::kMillisecond);

// What the report pays: the text of every line.
void BM_PathogenLookupAllLines(benchmark::State &state)
{
    const PathogenList &list = pathogenList(int(state.range(0)));
    const auto grouping = Grouping(state.range(1));
    qsizetype lines = 0;
    for (auto _ : state) {
        const auto result = orvex::PathogenLookup::run(list.env.files(), list.entries, grouping);
        if (result.problem) {
            state.SkipWithError("the pathogen list was not read whole");
            break;
        }
        lines = result.lines.size();
        benchmark::DoNotOptimize(result.lines.constData());
    }
    state.counters["bytes"] = double(list.bytes);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_PathogenLookupAllLines)
    ->ArgNames({"pathogens", "grouping"})
    ->Args({200000, int(Grouping::ByEntry)})
    ->Args({200000, int(Grouping::ByPathogen)})
    ->Unit(benchmark::kMillisecond);

// The physical floor: the same bytes with open/read/close into a ready buffer.
void BM_PathogenFileRead(benchmark::State &state)
{
    const PathogenList &list = pathogenList(int(state.range(0)));
    const QByteArray native = QFile::encodeName(list.env.files().nativePath(orvex::Setting::PathogenList.path));
    std::vector<char> buffer(size_t(list.bytes));
    for (auto _ : state) {
        if (posixRead(native.constData(), buffer) != buffer.size()) {
            state.SkipWithError("the pathogen list was not read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = double(list.bytes);
}
BENCHMARK(BM_PathogenFileRead)->ArgName("pathogens")->Arg(5000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
