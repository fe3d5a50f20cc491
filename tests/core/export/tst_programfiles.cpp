// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/ProgramFiles.h"
#include "core/results/ResultsRecord.h"

#include <QTest>

using namespace orvex;
using Item = ProgramFiles::Item;
using Blocks = ProgramFiles::Blocks;

namespace {

// Tests ProgramFiles, which turns output items (frequency, percent, minutes) into TXT program,
// Zentar and Drellix lines and reads those items from a ResultsRecord slot. The format tests call
// each generator directly with plusMinutes and exportMinutes and compare the lines. blocks()
// counts the numbered block headers the TXT program inserts, using headersAfter. DrellixHeader is
// the first line expected of a Drellix list.
const QString DrellixHeader =
    QStringLiteral("BlockName;FreqName;FreqType;FreqValueFrom;FreqValueTo;FreqValueStep;FreqValueTime");

// n entries of 7.83 Hz, 85 per cent, 5 minutes.
QList<Item> items(int n)
{
    // Identical items, so only the counts and block layout differ between cases.
    return QList<Item>(n, Item{7.83, 85, 5});
}

// The numbers of the block headers and the entries they follow: "[Orvex Scan1]" after 10 gives {10}.
QList<int> headersAfter(const QStringList &txt)
{
    // Skips the opening "[Orvex Scan]" line and counts OrvexScan entries. Each numbered header
    // records how many entries came before it.
    QList<int> after;
    int entry = 0;
    for (const QString &line : txt.mid(1)) {
        if (line.startsWith(QLatin1String("OrvexScan")))
            ++entry;
        else if (line.startsWith(QLatin1String("[Orvex Scan"))) {
            // Headers must run 1, 2, 3…; a wrong number yields {-1}, which matches no expected
            // list.
            if (line != QStringLiteral("[Orvex Scan%1]").arg(after.size() + 1))
                return {-1}; // numbered out of order
            after << entry;
        }
    }
    return after;
}

} // namespace

class TestProgramFiles : public QObject
{
    Q_OBJECT

private slots:
    void oneEntryInEachFormat_data();
    void oneEntryInEachFormat();
    void txtFrameAndCounts();
    void blocks_data();
    void blocks();
    void outputItemsOfTheSlot_data();
    void outputItemsOfTheSlot();
    void drellixSecondsWithTheSystemSeparator();
};

void TestProgramFiles::oneEntryInEachFormat_data()
{
    // The minutes column is used both as the item's minutes and as the TXT total time. The totals
    // here stay below 90, so no block header appears.
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QString>("txt");
    QTest::addColumn<QString>("zentar");
    QTest::addColumn<QString>("drellix");
    // plusMinutes 2, exportMinutes 3 throughout.
    QTest::newRow("7.83 Hz, 12 min") << 7.83 << 12.0 << "OrvexScan1\t\t7.830\t0\tHz\t0\t14\t0"
                                     << "#,0,7830,7830,17,0,10,0,0" << "0 OrvexScan 08;17;Hz;7.830;7.830;0.000;1020;";
    // 2500 Hz is written as 2.500 kHz in TXT and Drellix, and as 2500000 thousandths in Zentar.
    QTest::newRow("2500 Hz") << 2500.0 << 12.0 << "OrvexScan1\t\t2.500\t0\tkHz\t0\t14\t0"
                             << "#,0,2500000,2500000,17,0,10,0,0"
                             << "0 OrvexScan 08;17;kHz;2.500;2.500;0.000;1020;";
    // TXT and Zentar keep 0.5 Hz (500 thousandths), but the Drellix line raises it to 10.000.
    QTest::newRow("0.5 Hz runs at 10 Hz") << 0.5 << 12.0 << "OrvexScan1\t\t0.500\t0\tHz\t0\t14\t0"
                                          << "#,0,500,500,17,0,10,0,0"
                                          << "0 OrvexScan 08;17;Hz;10.000;10.000;0.000;1020;";
    // Rounded to three decimals this reads 1000.000 yet keeps the Hz unit; Zentar gives 1000000.
    QTest::newRow("999.9995 Hz stays Hz") << 999.9995 << 12.0 << "OrvexScan1\t\t1000.000\t0\tHz\t0\t14\t0"
                                          << "#,0,1000000,1000000,17,0,10,0,0"
                                          << "0 OrvexScan 08;17;Hz;1000.000;1000.000;0.000;1020;";
    // The TXT program truncates the minutes, the generators round them (ties to even).
    QTest::newRow("12.5 min") << 7.83 << 12.5 << "OrvexScan1\t\t7.830\t0\tHz\t0\t14\t0"
                              << "#,0,7830,7830,18,0,10,0,0" << "0 OrvexScan 08;17;Hz;7.830;7.830;0.000;1050;";
    // One minute gives TXT 1 + 2 = 3, Zentar 1 + 2 + 3 = 6 and Drellix 6 × 60 = 360 s. 2.5
    // thousandths rounds to 2 in Zentar.
    QTest::newRow("0.0025 Hz rounds to even") << 0.0025 << 1.0 << "OrvexScan1\t\t0.003\t0\tHz\t0\t3\t0"
                                              << "#,0,2,2,6,0,10,0,0"
                                              << "0 OrvexScan 08;17;Hz;10.000;10.000;0.000;360;";
}

void TestProgramFiles::oneEntryInEachFormat()
{
    QFETCH(double, hz);
    QFETCH(double, minutes);
    const QList<Item> list{{hz, 87, minutes}};

    // ByTotalTime with the item's minutes as the total; 12 is below 90, so no block header.
    const QStringList txt = ProgramFiles::txtProgram(list, Blocks::ByTotalTime, int(minutes), 2);
    const QStringList zentar = ProgramFiles::zentarProgram(list, 2, 3);
    // "08" is the tag in each block name and "." the decimal separator of the seconds.
    const QStringList drellix = ProgramFiles::drellixProgram(list, QStringLiteral("08"), 2, 3, QStringLiteral("."));

    QCOMPARE(txt.size(), 3);
    QCOMPARE(txt.first(), QStringLiteral("[Orvex Scan]"));
    QCOMPARE(txt.last(), QStringLiteral("[STOP]"));
    QTEST(txt.at(1), "txt");
    QCOMPARE(zentar.size(), 2);
    QCOMPARE(zentar.at(0), QStringLiteral("0,Orvex Scan,1"));
    QTEST(zentar.at(1), "zentar");
    QCOMPARE(drellix.size(), 2);
    QCOMPARE(drellix.at(0), DrellixHeader);
    QTEST(drellix.at(1), "drellix");
}

void TestProgramFiles::txtFrameAndCounts()
{
    // Never blocks, even at 1000 minutes, and plusMinutes 0, so each line keeps 5 minutes.
    const QStringList txt = ProgramFiles::txtProgram(items(200), Blocks::Never, 1000, 0);
    QCOMPARE(txt.size(), 202);
    QCOMPARE(txt.first(), QStringLiteral("[Orvex Scan]"));
    // Index 200 is the 200th entry, because index 0 holds the opening header.
    QCOMPARE(txt.at(200), QStringLiteral("OrvexScan200\t\t7.830\t0\tHz\t0\t5\t0"));
    QCOMPARE(txt.last(), QStringLiteral("[STOP]"));

    // The header line counts 200 entries, and the indices run from 0 to 199.
    const QStringList zentar = ProgramFiles::zentarProgram(items(200), 0, 0);
    QCOMPARE(zentar.size(), 201);
    QCOMPARE(zentar.first(), QStringLiteral("0,Orvex Scan,200"));
    QCOMPARE(zentar.last(), QStringLiteral("#,199,7830,7830,5,0,10,0,0"));
}

void TestProgramFiles::blocks_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("totalMinutes");
    QTest::addColumn<QList<int>>("after");
    // The layout travels as an int because that column is declared int.
    const int X = int(Blocks::ByTotalTime), Bracket = int(Blocks::Always), Sigma = int(Blocks::Never);
    QTest::newRow("X below 90 min: one block") << X << 30 << 89 << QList<int>{};
    QTest::newRow("X from 90 min: blocks") << X << 30 << 90 << QList<int>{15};
    // 30 items over 150 minutes give three blocks, with headers after items 10 and 20.
    QTest::newRow("[ 30 items, 150 min") << Bracket << 30 << 150 << QList<int>{10, 20};
    // 25 items give headers after 8 and 16, leaving the 9 remaining items as the last block.
    QTest::newRow("[ short remainder stays last") << Bracket << 25 << 150 << QList<int>{8, 16};
    // 30 minutes and only 2 items both give no split here.
    QTest::newRow("[ under an hour") << Bracket << 30 << 30 << QList<int>{};
    QTest::newRow("[ fewer items than blocks") << Bracket << 2 << 150 << QList<int>{};
    QTest::newRow("Σ never splits") << Sigma << 30 << 600 << QList<int>{};
}

void TestProgramFiles::blocks()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QFETCH(int, totalMinutes);
    const QStringList txt = ProgramFiles::txtProgram(items(count), Blocks(layout), totalMinutes, 0);
    QTEST(headersAfter(txt), "after");
    // Lines are the entries, the opening and [STOP] lines, and one per block header.
    QCOMPARE(txt.size(), count + 2 + headersAfter(txt).size());
}

void TestProgramFiles::outputItemsOfTheSlot_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<int>("items");
    // 200 items are read; 201, zero, negative and NaN counts all give an empty list.
    QTest::newRow("200") << 200.0 << 200;
    QTest::newRow("201") << 201.0 << 0;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("negative") << -3.0 << 0;
    QTest::newRow("not a number") << qQNaN() << 0;
}

void TestProgramFiles::outputItemsOfTheSlot()
{
    QFETCH(double, count);
    ResultsRecord record;
    // Every row is filled and its hz equals its row number, so the last item read shows how many
    // rows were taken.
    for (int row = 1; row <= ResultsRecord::MaxOutputs; ++row) {
        record.out(3, row, 1) = row;
        record.out(3, row, 2) = 90;
        record.out(3, row, 3) = 7;
    }
    // The count stored in OutCountRow decides how many rows outputItems returns.
    record.out(3, ResultsRecord::OutCountRow, 1) = count;

    const QList<Item> list = ProgramFiles::outputItems(record, 3);

    QTEST(int(list.size()), "items");
    if (!list.isEmpty()) {
        // 200 items end at row 200, so its hz is 200.
        QCOMPARE(list.last().hz, 200.0);
        QCOMPARE(list.last().percent, 90.0);
        QCOMPARE(list.last().minutes, 7.0);
    }
}

void TestProgramFiles::drellixSecondsWithTheSystemSeparator()
{
    // Zero plus and export minutes leave the seconds as minutes × 60.
    const QList<Item> list{{33.5, 80, 0.01}, {33.5, 80, 12.5}, {33.5, 80, 1000}};
    const QStringList drellix = ProgramFiles::drellixProgram(list, QStringLiteral("25"), 0, 0, QStringLiteral(","));
    // 0.01 min is 0.6 s, written with the comma separator that was passed.
    QCOMPARE(drellix.at(1), QStringLiteral("0 OrvexScan 25;17;Hz;33.500;33.500;0.000;0,6;"));
    // 12.5 min is 750 s and 1000 min is 60000 s, both without a decimal part.
    QCOMPARE(drellix.at(2), QStringLiteral("0 OrvexScan 25;17;Hz;33.500;33.500;0.000;750;"));
    QCOMPARE(drellix.at(3), QStringLiteral("0 OrvexScan 25;17;Hz;33.500;33.500;0.000;60000;"));
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
