// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LocaleFormat.h"
#include "core/results/ResultLists.h"
#include "core/results/ResultsRecord.h"

#include <QtTest>

using namespace orvex;
using Record = ResultsRecord;

namespace {

const QString Caption = QStringLiteral("Frequency:");
// BandRule is the separator line of the band lists, and OutputRule is the separator line of the
// output list.
const QString BandRule = QStringLiteral("__________________");
const QString OutputRule = QStringLiteral("____________________________________");

// Slot 2 holds a few findings around the default limit of 80; slot 1 stays empty.
void fillFindings(Record &record)
{
    // Slot 2 is filled; a limit of 80 must keep every value except 79.
    record.makeEmpty(46091.5);
    record.writeStandardCodes(2);
    record.band(4, 2, 5, 2) = 85;    // 5 kHz
    record.band(4, 2, 6, 2) = 79;    // below the limit
    record.band(4, 2, 1000, 2) = 90; // 1000 kHz
    record.band(3, 2, 1, 2) = 80;    // 100 Hz, exactly the limit
    record.band(2, 2, 1, 2) = 95;    // 10.0 Hz
    record.band(2, 2, 900, 2) = 81;  // 99.9 Hz
    // In band 1, row r stands for (r - 1) / 100 Hz, so row 784 is 7.83 Hz; the limit-zero test
    // lists rows 1 to 1000 as 0.00 to 9.99.
    record.band(1, 2, 784, 2) = 81;  // 7.83 Hz
}

// Appends one entry. Row 201, column 1 holds the count, so the entry goes to row count + 1, and
// the count is raised after it is written. After makeEmpty the count is 0, so the first entry
// lands in row 1.
void addOutput(Record &record, int slot, double hz, double percent, double minutes)
{
    const int row = int(record.out(slot, 201, 1)) + 1;
    record.out(slot, row, 1) = hz;
    record.out(slot, row, 2) = percent;
    record.out(slot, row, 3) = minutes;
    record.out(slot, 201, 1) = row;
}

} // namespace

class TestResultLists : public QObject
{
    Q_OBJECT

private slots:
    void bandLists_data();
    void bandLists();
    void limitZeroListsEveryRow();
    void outputList();
    void emptyOutputLists_data();
    void emptyOutputLists();
    void outputLines_data();
    void outputLines();
    void measurementDate();
};

void TestResultLists::bandLists_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("expected");

    const QString head4 = QStringLiteral("  Frequency:");
    QTest::newRow("band 4") << 4
                            << QStringList{BandRule, " 1 kHz - 1000 kHz", "", head4, "  kHz          %", BandRule,
                                           "      5        85 % ", "1000        90 % "};
    QTest::newRow("band 3") << 3
                            << QStringList{BandRule, " 100-1000 Hz", "", head4, "  Hz            %", BandRule,
                                           "  100        80 % "};
    QTest::newRow("band 2") << 2
                            << QStringList{BandRule, " 10 - 100 Hz", "", head4, "  Hz            %", BandRule,
                                           "  10.0        95 % ", "  99.9        81 % "};
    QTest::newRow("band 1") << 1
                            << QStringList{BandRule, " 1 -10 Hz", "", head4, "  Hz            %", BandRule,
                                           "  7.83        81 % "};
}

void TestResultLists::bandLists()
{
    QFETCH(int, band);
    QFETCH(QStringList, expected);

    Record record;
    fillFindings(record);
    const auto list = ResultLists::bandList(record, 2, band, 80, Caption);
    QCOMPARE(list.lines, expected);
    // Each finding adds one line after the six header lines, so the count of findings is the size
    // minus 6.
    QCOMPARE(list.findings, expected.size() - 6);
}

void TestResultLists::limitZeroListsEveryRow()
{
    Record record;
    fillFindings(record);
    // A limit of 0 lets every row of band 1 qualify, including the empty ones: 1000 lines, from
    // 0.00 to 9.99 Hz.
    const auto list = ResultLists::bandList(record, 2, 1, 0, Caption);
    QCOMPARE(list.findings, 1000);
    QCOMPARE(list.lines.at(6), QStringLiteral("  0.00        0 % "));
    QCOMPARE(list.lines.last(), QStringLiteral("  9.99        0 % "));
}

void TestResultLists::outputList()
{
    Record record;
    record.makeEmpty(46091.5);
    addOutput(record, 3, 7.83, 85, 30);
    addOutput(record, 3, 33.5, 85, 30);
    addOutput(record, 3, 728, 85, 30);
    // 85.9 is shown as 85 and 30.9 as 30, so the values are cut down rather than rounded. The
    // total is 4 × 30 = 120 minutes, which shows that the minutes are cut before they are added
    // up.
    addOutput(record, 3, 125000, 85.9, 30.9); // whole minutes and per cent only

    const auto list = ResultLists::outputList(record, 3, Caption);
    // 125000 Hz is shown as 125 kHz. The lower frequencies stay in Hz, with fewer decimals as they
    // grow: 7.83, then 33.5, then 728.
    QCOMPARE(list.lines, (QStringList{OutputRule, " 0 - 1000 kHz", "", "  Frequency:",
                                      "  Hz / kHz        min.          %", OutputRule,
                                      "  7.83  Hz        30 min.      85 % ", "  33.5  Hz        30 min.      85 % ",
                                      "   728  Hz        30 min.      85 % ", "  125   kHz      30 min.      85 % "}));
    QCOMPARE(list.entries, 4);
    QCOMPARE(list.totalMinutes, qint64(120));
}

void TestResultLists::emptyOutputLists_data()
{
    QTest::addColumn<double>("count");

    // A count of 0, a count of 201 and a negative count each give an empty list, although row 1
    // holds an entry.
    QTest::newRow("n = 0") << 0.0;
    QTest::newRow("n = 201") << 201.0;
    QTest::newRow("n = -1") << -1.0;
}

void TestResultLists::emptyOutputLists()
{
    QFETCH(double, count);

    Record record;
    record.makeEmpty(46091.5);
    addOutput(record, 1, 528, 90, 5); // an entry that must not show
    // Overwrites the count of 1 that addOutput has just set.
    record.out(1, 201, 1) = count;
    const auto list = ResultLists::outputList(record, 1, Caption);
    // Not even the header lines are produced when the count is out of range.
    QVERIFY(list.lines.isEmpty());
    QCOMPARE(list.entries, 0);
    QCOMPARE(list.totalMinutes, qint64(0));
}

void TestResultLists::outputLines_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<QString>("expected");

    // Whole numbers round half to even.
    QTest::newRow("100.5 Hz") << 100.5 << "   100  Hz        5 min.      90 % ";
    QTest::newRow("101.5 Hz") << 101.5 << "   102  Hz        5 min.      90 % ";
    // Values in kHz round half to even too: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2500 Hz") << 2500.0 << "      2   kHz      5 min.      90 % ";
    QTest::newRow("3500 Hz") << 3500.0 << "      4   kHz      5 min.      90 % ";
    // Below 1 Hz two decimals are shown, so 0.5 becomes 0.50.
    QTest::newRow("0.5 Hz") << 0.5 << "  0.50  Hz        5 min.      90 % ";
    QTest::newRow("1000 kHz") << 1000000.0 << "1000   kHz      5 min.      90 % ";
}

void TestResultLists::outputLines()
{
    QFETCH(double, hz);
    QFETCH(QString, expected);

    QCOMPARE(ResultLists::outputLine(hz, 90, 5), expected);
}

void TestResultLists::measurementDate()
{
    Record record;
    record.makeEmpty(46000.0);
    record.date(7) = 46091.75; // 10 March 2026, 18:00
    // The expected text comes from LocaleFormat::dateTime, so the test follows the locale's format
    // rather than a fixed pattern.
    QCOMPARE(ResultLists::measurementDate(record, 7),
             LocaleFormat::dateTime(QDateTime(QDate(2026, 3, 10), QTime(18, 0))));
}

QTEST_GUILESS_MAIN(TestResultLists)
#include "tst_resultlists.moc"
