// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/OutputList.h"

#include <QtTest>

using namespace orvex;
using OutputList::Entry;
using OutputList::Rows;

namespace {

// Entry i gets i Hz, 80 % and 5 minutes, so n entries total 5n minutes.
Rows listOf(int n)
{
    Rows rows{};
    for (int i = 1; i <= n; ++i)
        OutputList::insertOne(rows, Entry{double(i), 80, 5});
    return rows;
}

// These entries start at 1001 Hz, with 90 % and 3 minutes, so they can be told apart from listOf's
// by frequency.
QList<Entry> entries(int n)
{
    QList<Entry> list;
    for (int i = 1; i <= n; ++i)
        list << Entry{1000.0 + i, 90, 3};
    return list;
}

// Column 0 holds the frequency, column 1 the strength and column 2 the minutes, as the tests below
// read them.
QList<double> column(const Rows &rows, int col)
{
    QList<double> values;
    for (int i = 0; i < OutputList::count(rows); ++i)
        values << rows[i][col];
    return values;
}

} // namespace

class TestOutputList : public QObject
{
    Q_OBJECT

private slots:
    void insertionLimits_data();
    void insertionLimits();
    void insertOneWhenFull();
    void sortIsStableAndHighestFirst();
    void deleteLastAfterSorting();
    void clearAndTotals();
    void damagedCountStaysInTheRows_data();
    void damagedCountStaysInTheRows();
    void fromFindings();
    void lines_data();
    void lines();
};

// The list holds 200 entries. insertBlock is all or nothing: 198 + 2 fits and returns false, 198 +
// 3 inserts none and returns true. insertAll fills whatever room there is and returns true once
// the list is full, even when it fills exactly.
void TestOutputList::insertionLimits_data()
{
    QTest::addColumn<bool>("block"); // ">>" else ">>>>"
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("findings");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("full");
    QTest::newRow(">> 198 + 2 fits") << true << 198 << 2 << 200 << false;
    QTest::newRow(">> 198 + 3 inserts nothing") << true << 198 << 3 << 198 << true;
    QTest::newRow(">> on a full list") << true << 200 << 0 << 200 << true;
    QTest::newRow(">> nothing to insert") << true << 5 << 0 << 5 << false;
    QTest::newRow(">>>> 199 + 5 inserts one") << false << 199 << 5 << 200 << true;
    QTest::newRow(">>>> becoming full exactly") << false << 198 << 2 << 200 << true;
    QTest::newRow(">>>> on a full list") << false << 200 << 3 << 200 << true;
    QTest::newRow(">>>> with room") << false << 10 << 3 << 13 << false;
}

void TestOutputList::insertionLimits()
{
    QFETCH(bool, block);
    QFETCH(int, before);
    QFETCH(int, findings);
    Rows rows = listOf(before);
    const bool full = block ? OutputList::insertBlock(rows, entries(findings))
                            : OutputList::insertAll(rows, entries(findings));
    QTEST(full, "full");
    QTEST(OutputList::count(rows), "after");
    QFETCH(int, after);
    if (after > before)
        QCOMPARE(rows[before][0], 1001.0); // the first new entry follows the old ones
}

// insertOne returns true only when it refused the entry. Filling the 200th place returns false,
// and the next entry is dropped, so 7.83 stays last.
void TestOutputList::insertOneWhenFull()
{
    Rows rows = listOf(199);
    QVERIFY(!OutputList::insertOne(rows, Entry{7.83, 90, 5}));
    QCOMPARE(OutputList::count(rows), 200);
    QVERIFY(OutputList::insertOne(rows, Entry{8.0, 90, 5}));
    QCOMPARE(OutputList::count(rows), 200);
    QCOMPARE(rows[199][0], 7.83);
}

// Both orders put the highest first. Equal strengths keep their input order, so the 95s come as
// minutes 2 and 4, then the 80s as 1 and 3.
void TestOutputList::sortIsStableAndHighestFirst()
{
    Rows rows{};
    for (const Entry &e : {Entry{5, 80, 1}, Entry{1000000, 95, 2}, Entry{33.5, 80, 3}, Entry{728, 95, 4}})
        OutputList::insertOne(rows, e);
    OutputList::sort(rows, OutputList::Order::ByStrength);
    QCOMPARE(column(rows, 2), (QList<double>{2, 4, 1, 3}));
    OutputList::sort(rows, OutputList::Order::ByFrequency);
    QCOMPARE(column(rows, 0), (QList<double>{1000000, 728, 33.5, 5}));
}

void TestOutputList::deleteLastAfterSorting()
{
    Rows rows{};
    for (const Entry &e : {Entry{5, 70, 1}, Entry{10, 95, 2}, Entry{20, 60, 3}, Entry{30, 80, 4}})
        OutputList::insertOne(rows, e);
    OutputList::sort(rows, OutputList::Order::ByStrength);
    OutputList::deleteLast(rows);
    QCOMPARE(column(rows, 1), (QList<double>{95, 80, 70})); // the weakest went, whatever was selected
    // Four rows get five deletions; the last one, on an empty list, keeps the count at 0.
    OutputList::deleteLast(rows);
    OutputList::deleteLast(rows);
    OutputList::deleteLast(rows);
    OutputList::deleteLast(rows);
    QCOMPARE(OutputList::count(rows), 0);
}

void TestOutputList::clearAndTotals()
{
    Rows rows = listOf(3);
    QCOMPARE(OutputList::totalMinutes(rows), 15);
    OutputList::setMinutes(rows, 2, 0);
    QCOMPARE(OutputList::totalMinutes(rows), 10);
    rows[0][2] = 7.9; // whole minutes only
    // Minutes are truncated, not rounded: 7.9 counts as 7, so with one row zeroed the total is 7 +
    // 5 + 0 = 12.
    QCOMPARE(OutputList::totalMinutes(rows), 12);
    OutputList::clear(rows);
    QCOMPARE(OutputList::count(rows), 0);
    QCOMPARE(OutputList::totalMinutes(rows), 0);
    // clear() zeroes the entries themselves as well as the count.
    QCOMPARE(rows[0][0], 0.0);
}

// The count is read from column 0 of row OutCountRow - 1 and clamped into 0 to 200. Fractions are
// truncated, and NaN reads as 0. insertOne reports full exactly when the clamped count is 200.
void TestOutputList::damagedCountStaysInTheRows_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("negative") << -5.0 << 0;
    QTest::newRow("not a number") << qQNaN() << 0;
    QTest::newRow("beyond 200") << 250.0 << 200;
    QTest::newRow("fraction") << 3.7 << 3;
}

void TestOutputList::damagedCountStaysInTheRows()
{
    QFETCH(double, stored);
    Rows rows{};
    rows[ResultsRecord::OutCountRow - 1][0] = stored;
    QTEST(OutputList::count(rows), "count");
    QFETCH(int, count);
    QCOMPARE(OutputList::insertOne(rows, Entry{1, 1, 1}), count >= 200);
}

// A code becomes hertz by band: ÷100, ÷10, ×1 and ×1000 for bands 1 to 4, so 523 gives 5.23, 52.3,
// 523 and 523000. Strength and minutes pass through as they are.
void TestOutputList::fromFindings()
{
    const Findings::Finding finding{523, 87};
    QCOMPARE(OutputList::fromFinding(1, finding, 5).hz, 5.23);
    QCOMPARE(OutputList::fromFinding(2, finding, 5).hz, 52.3);
    QCOMPARE(OutputList::fromFinding(3, finding, 5).hz, 523.0);
    QCOMPARE(OutputList::fromFinding(4, finding, 5).hz, 523000.0);
    QCOMPARE(OutputList::fromFinding(4, finding, 5).percent, 87.0);
    QCOMPARE(OutputList::fromFinding(4, finding, 12).minutes, 12.0);
}

// Frequencies of 1000 Hz and above are written in kHz, so 125000 shows as 125 and 5000 as 5. Lower
// frequencies keep only the decimals they need: 5.25, 33.5 and 728.
void TestOutputList::lines_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<QString>("line");
    QTest::newRow("5.25 Hz") << 5.25 << QStringLiteral(" 5.25   Hz        5 min.      87 % ");
    QTest::newRow("33.5 Hz") << 33.5 << QStringLiteral("  33.5  Hz        5 min.      87 % ");
    QTest::newRow("728 Hz") << 728.0 << QStringLiteral("   728  Hz        5 min.      87 % ");
    QTest::newRow("125 kHz") << 125000.0 << QStringLiteral("  125   kHz      5 min.      87 % ");
    QTest::newRow("5 kHz") << 5000.0 << QStringLiteral("      5   kHz      5 min.      87 % ");
}

void TestOutputList::lines()
{
    QFETCH(double, hz);
    QTEST(OutputList::line(Entry{hz, 87, 5}), "line");
}

QTEST_GUILESS_MAIN(TestOutputList)
#include "tst_outputlist.moc"
