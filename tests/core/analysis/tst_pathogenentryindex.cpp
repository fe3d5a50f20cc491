// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/PathogenEntryIndex.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvex;
using orvex::PathogenFile::Window;
using orvex::PathogenLookup::Entry;
using orvex::PathogenLookup::EntryIndex;

namespace {

// Positions of the entries within the window, found one by one, in ascending order.
QList<int> withinByHand(const QList<Entry> &entries, Window window)
{
    QList<int> positions;
    for (int i = 0; i < entries.size(); ++i) {
        // Both bounds are inclusive and compared as doubles; a NaN hz fails both comparisons and
        // is never listed, and an infinite one lies past every qint64 bound used here.
        if (double(window.low) <= entries[i].hz && entries[i].hz <= double(window.high))
            positions << i;
    }
    return positions;
}

QList<int> sorted(std::span<const int> positions)
{
    // The test does not rely on the order within() returns, so its positions are sorted before
    // being compared with the ascending list from withinByHand.
    QList<int> list(positions.begin(), positions.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestPathogenEntryIndex : public QObject
{
    Q_OBJECT

private slots:
    void findsTheEntriesOfEveryWindow_data();
    void findsTheEntriesOfEveryWindow();
};

void TestPathogenEntryIndex::findsTheEntriesOfEveryWindow_data()
{
    QTest::addColumn<QList<double>>("hz");

    // The two entries at 750 check that equal frequencies yield both positions.
    QList<double> scale{0.5, 7.83, 255.5, 256, 511.99, 512, 750, 750, 2500, 45000, 999999.5, 1000000};
    QTest::newRow("spread over the scale, on and beside the bucket bounds") << scale;

    QList<double> crowded{1000000};
    // All 150 lie between 7 and just under 8, so each shares the floor 7, while the entry at
    // 1000000 stands far off.
    for (int i = 0; i < 150; ++i)
        crowded << 7 + i / 150.0;
    QTest::newRow("crowded into one bucket") << crowded;

    QTest::newRow("one entry") << QList<double>{7.83};
    QTest::newRow("below zero") << QList<double>{-40.5, -3, 0, 12};
    QTest::newRow("past any bucket table")
        << QList<double>{std::numeric_limits<double>::infinity(), 12, -std::numeric_limits<double>::infinity()};
    QTest::newRow("no number") << QList<double>{std::numeric_limits<double>::quiet_NaN(), 750};
    QTest::newRow("none") << QList<double>{};
}

// Every window whose bounds are on, one below or one above the whole hertz about any entry.
void TestPathogenEntryIndex::findsTheEntriesOfEveryWindow()
{
    QFETCH(QList<double>, hz);

    QList<Entry> entries;
    // The int extremes and zero are always among the bounds, so windows reaching past every entry
    // are tried too.
    QList<qint64> bounds{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()};
    for (double f : hz) {
        entries << Entry{f, 90};
        if (std::isfinite(f)) {
            for (qint64 step = -1; step <= 1; ++step)
                bounds << qint64(std::floor(f)) + step << qint64(std::ceil(f)) + step;
        }
    }

    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    const EntryIndex index(entries);
    for (qint64 low : bounds) {
        // Every ordered pair is tried, including low above high, where the count by hand finds
        // nothing.
        for (qint64 high : bounds) {
            const Window window{low, high};
            QCOMPARE(sorted(index.within(window)), withinByHand(entries, window));
        }
    }
}

QTEST_GUILESS_MAIN(TestPathogenEntryIndex)
#include "tst_pathogenentryindex.moc"
