// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/Findings.h"
#include "core/results/ResultsRecord.h"

#include <QtTest>

using namespace orvex;
using Record = ResultsRecord;
using Findings::Finding;

namespace {

// A fresh client record with its standard codes in slot 2.
void prepare(Record &record)
{
    record.makeEmpty(46091.5);
    record.writeStandardCodes(2);
}

} // namespace

// Each slot runs Findings on a record whose standard codes sit in slot 2. The slots check how a
// view's band, zoom and limit pick rows, how findings are counted, how one is written as a line,
// and how a list is sorted by strength.
class TestFindings : public QObject
{
    Q_OBJECT

private slots:
    void viewsAndLimits_data();
    void viewsAndLimits();
    void counters();
    void lines_data();
    void lines();
    void sortByStrengthIsStable();
};

// The rows trace how rows map to codes. In band 1, row 201 is code 200 and zoom 3 spans rows 201
// to 300, so only rows 201 and 300 pass limit 80, and row 301 (code 300) alone reaches 100. In
// band 2, row 1 is code 100, so row 900 is code 999. Limit 0 lets a row of strength 0 pass, so
// every row of the view becomes a finding.
void TestFindings::viewsAndLimits_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("firstCode");
    // Strengths: band 1 rows 201 and 300 at 90, row 301 at 100; band 2 row 900 at 100.
    QTest::newRow("limit 0 takes every row of the view") << 1 << 3 << 0 << 100 << 200;
    QTest::newRow("band 1 zoom 3 is 2.00 to 2.99 Hz") << 1 << 3 << 80 << 2 << 200;
    QTest::newRow("limit 100 only full strength") << 1 << 0 << 100 << 1 << 300;
    QTest::newRow("band 2 whole range stops at 900 rows") << 2 << 0 << 0 << 900 << 100;
    QTest::newRow("band 2 zoom 9") << 2 << 9 << 100 << 1 << 999;
}

void TestFindings::viewsAndLimits()
{
    QFETCH(int, band);
    QFETCH(int, zoom);
    QFETCH(int, limit);
    Record record;
    prepare(record);
    record.band(1, 2, 201, 2) = 90;
    record.band(1, 2, 300, 2) = 90;
    record.band(1, 2, 301, 2) = 100;
    record.band(2, 2, 900, 2) = 100;
    // The view's first field picks slot 2, the slot that prepare() filled and the strengths above
    // were written to.
    const Findings::View view{2, band, zoom, limit};
    const QList<Finding> findings = Findings::build(record, view);
    QTEST(int(findings.size()), "expected");
    QTEST(findings.first().code, "firstCode");
    // count() must agree with the length of the list that build() returns for the same view.
    QCOMPARE(Findings::count(record, view), findings.size());
}

void TestFindings::counters()
{
    Record record;
    prepare(record);
    // 12 findings in band 4 zoom 1, 40 over the four bands.
    for (int row = 1; row <= 12; ++row)
        record.band(4, 2, row, 2) = 85;
    // Rows 501 to 528 go round bands 2, 3 and 1 by row % 3, which adds 28 findings at 95 to the 12
    // of band 4.
    for (int row = 1; row <= 28; ++row)
        record.band(1 + row % 3, 2, 500 + row, 2) = 95;
    QCOMPARE(Findings::count(record, {2, 4, 1, 80}), 12);
    QCOMPARE(Findings::countAll(record, 2, 80), 40);
    // Only slot 2 was written, so slot 1 yields no findings at limit 80.
    QCOMPARE(Findings::countAll(record, 1, 80), 0);
}

void TestFindings::lines_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("line");
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    // Each band scales the code its own way. Band 1 divides by 100 (523 gives 5.23), band 2 by 10,
    // band 3 keeps the code, and band 4 adds a k suffix, with 1000 staying 1000 k rather than
    // becoming a larger unit.
    QTest::newRow("band 1") << 1 << 523 << 81 << QStringLiteral("  5.23") + blanks(10) + QStringLiteral("81 % ");
    QTest::newRow("band 1, 0.07 Hz") << 1 << 7 << 90 << QStringLiteral("  0.07") + blanks(10) + QStringLiteral("90 % ");
    QTest::newRow("band 2") << 2 << 523 << 95 << QStringLiteral("  52.3") + blanks(12) + QStringLiteral("95 % ");
    QTest::newRow("band 3") << 3 << 100 << 80 << QStringLiteral("  100") + blanks(13) + QStringLiteral("80 % ");
    QTest::newRow("band 4, 5 kHz") << 4 << 5 << 87
                                   << blanks(6) + QStringLiteral("5 k") + blanks(10) + QStringLiteral("87 % ");
    QTest::newRow("band 4, 1000 kHz") << 4 << 1000 << 100
                                      << QStringLiteral("1000 k") + blanks(10) + QStringLiteral("100 % ");
}

void TestFindings::lines()
{
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(int, strength);
    QTEST(Findings::line(band, Finding{code, strength}), "line");
}

void TestFindings::sortByStrengthIsStable()
{
    // Equal strengths keep their input order: 100 comes first, then the 95s as codes 2 and 4, then
    // the 80s as 1, 3 and 6.
    QList<Finding> findings{{1, 80}, {2, 95}, {3, 80}, {4, 95}, {5, 100}, {6, 80}};
    Findings::sortByStrength(findings);
    QList<int> codes;
    for (const Finding &finding : findings)
        codes << finding.code;
    QCOMPARE(codes, (QList<int>{5, 2, 4, 1, 3, 6}));
}

QTEST_GUILESS_MAIN(TestFindings)
#include "tst_findings.moc"
