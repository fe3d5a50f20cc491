// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/PathogenLookup.h"
#include "core/files/SettingFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QtTest>

using namespace orvex;
using orvex::PathogenLookup::Entry;
using orvex::PathogenLookup::Grouping;

namespace {

// Every test writes its list lines to this path inside the test environment's files.
const QString ListPath = Setting::PathogenList.path;

QList<Entry> entriesAt(const QList<double> &hz)
{
    QList<Entry> entries;
    // Each entry gets 90 percent, which is why headings built from these entries end in "90 %".
    for (double f : hz)
        entries << Entry{f, 90};
    return entries;
}

// The names of a names line: "A; B; " -> {"A", "B"}.
QStringList namesOf(const QString &line)
{
    QStringList names = line.split(QStringLiteral("; "));
    // Splitting a line that ends in "; " leaves one empty string last; an empty line gives a
    // single empty string, so the result is then empty.
    if (names.last().isEmpty())
        names.removeLast();
    return names;
}

} // namespace

class TestPathogenLookup : public QObject
{
    Q_OBJECT

private slots:
    void headings_data();
    void headings();
    void windows_data();
    void windows();
    void listsByEntry();
    void listsByPathogen();
    void wrapsNamesPast150Characters();
    void wrapsByCharacters_data();
    void wrapsByCharacters();
    void withoutFile();
    void withoutEntries();
    void decodes_data();
    void decodes();
    void readsLinesAsTheyStand_data();
    void readsLinesAsTheyStand();
    void skipsMalformedLines();
    void reportsUnreadableFile();
};

void TestPathogenLookup::headings_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("expected");

    // The percent is cut, not rounded: 85.9 shows as 85.
    QTest::newRow("7.83 Hz") << 7.83 << 85.9 << QStringLiteral(" 7.83   Hz        85 %");
    QTest::newRow("750 Hz") << 750.0 << 100.0 << QStringLiteral(" 750.00   Hz        100 %");
    QTest::newRow("just below 1 kHz") << 999.99 << 80.0 << QStringLiteral(" 999.99   Hz        80 %");
    // From 1000 Hz on, the value is shown in whole kilohertz in a wider field, so 1000 becomes 1,
    // while 999.99 still stays in hertz.
    QTest::newRow("1000 Hz") << 1000.0 << 81.0 << QStringLiteral("      1   kHz      81 %");
    QTest::newRow("2.5 kHz, tie to even") << 2500.0 << 90.0 << QStringLiteral("      2   kHz      90 %");
    QTest::newRow("45 kHz") << 45000.0 << 90.0 << QStringLiteral("    45   kHz      90 %");
    QTest::newRow("250 kHz") << 250000.0 << 90.0 << QStringLiteral("  250   kHz      90 %");
    QTest::newRow("1000 kHz") << 1000000.0 << 90.0 << QStringLiteral("1000   kHz      90 %");
}

void TestPathogenLookup::headings()
{
    QFETCH(double, hz);
    QFETCH(double, percent);
    QFETCH(QString, expected);

    test::TestEnvironment env;
    // No list file is written, so the only line is the heading of the single entry, and the
    // missing file is no problem.
    const auto result = PathogenLookup::run(env.files(), {Entry{hz, percent}}, Grouping::ByEntry);
    QCOMPARE(result.lines, QStringList{expected});
    QVERIFY(!result.problem);
}

void TestPathogenLookup::windows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("hz");
    QTest::addColumn<bool>("meets");

    // A range line holds the low and high numbers joined by the marker jjjmezerajjj, and both ends
    // are inclusive.
    const QString range = QStringLiteral("700jjjmezerajjj800;X");
    QTest::newRow("750 in 700..800") << range << 750.0 << true;
    QTest::newRow("700 in 700..800") << range << 700.0 << true;
    QTest::newRow("800 in 700..800") << range << 800.0 << true;
    QTest::newRow("699.99 not in 700..800") << range << 699.99 << false;
    QTest::newRow("800.01 not in 700..800") << range << 800.01 << false;

    // A single frequency v meets [v x 0.97, v x 1.03], each cut to an integer.
    const QString single = QStringLiteral("100;X");
    QTest::newRow("97 at 100") << single << 97.0 << true;
    QTest::newRow("96.99 not at 100") << single << 96.99 << false;
    QTest::newRow("103 at 100") << single << 103.0 << true;
    QTest::newRow("103.01 not at 100") << single << 103.01 << false;
    const QString cut = QStringLiteral("7830;X"); // 7595.1 .. 8064.9
    QTest::newRow("7595 at 7830") << cut << 7595.0 << true;
    QTest::newRow("7594.99 not at 7830") << cut << 7594.99 << false;
    QTest::newRow("8064 at 7830") << cut << 8064.0 << true;
    QTest::newRow("8064.5 not at 7830") << cut << 8064.5 << false;

    QTest::newRow("blanks around the numbers") << QStringLiteral(" 700 jjjmezerajjj 800 ;X") << 750.0 << true;
    // Text after the first semicolon is the name, so the marker there does not make the line a
    // range: it stays the single 100 Hz, whose window of 97 to 103 misses 500.
    QTest::newRow("the marker in a single line's name")
        << QStringLiteral("100;see 1jjjmezerajjj900") << 500.0 << false;
}

void TestPathogenLookup::windows()
{
    QFETCH(QString, line);
    QFETCH(double, hz);
    QFETCH(bool, meets);

    test::TestEnvironment env;
    env.putLines(ListPath, {line});
    // With ByPathogen there is one line per pathogen met, so here either one line or none.
    const auto result = PathogenLookup::run(env.files(), entriesAt({hz}), Grouping::ByPathogen);
    QVERIFY(!result.problem);
    QCOMPARE(result.lines.size(), meets ? 1 : 0);
}

void TestPathogenLookup::listsByEntry()
{
    test::TestEnvironment env;
    // 750 Hz meets X and also Y, whose window of 717.8 to 762.2 is cut to 717 to 762; everything
    // after Y's first semicolon stays in its name.
    env.putLines(ListPath, {QStringLiteral("700jjjmezerajjj800;X"), QStringLiteral("740;Y; a second part"),
                            QStringLiteral("5000jjjmezerajjj6000;Z")});
    const auto result = PathogenLookup::run(env.files(), {Entry{750, 95.5}, Entry{1000, 80}, Entry{5500, 81}},
                                            Grouping::ByEntry);
    QVERIFY(!result.problem);
    // 1000 Hz meets nothing, so its heading is followed directly by the next heading; 5500 Hz is
    // shown as 6 kHz.
    QCOMPARE(result.lines, (QStringList{QStringLiteral(" 750.00   Hz        95 %"),
                                        QStringLiteral("X; Y; a second part; "),
                                        QStringLiteral("      1   kHz      80 %"),
                                        QStringLiteral("      6   kHz      81 %"), QStringLiteral("Z; ")}));
}

void TestPathogenLookup::listsByPathogen()
{
    test::TestEnvironment env;
    // 2000 Hz reaches only 1940 to 2060, and the range 100 to 200 lies below every entry, so
    // neither line is listed.
    env.putLines(ListPath, {QStringLiteral("2000;Missed"), QStringLiteral(" 700 jjjmezerajjj800;X;Y"),
                            QStringLiteral("740;Single"), QStringLiteral("100jjjmezerajjj200;Missed too")});
    // Three entries in one range give one line; the texts stand as in the file.
    const auto result = PathogenLookup::run(env.files(), entriesAt({750, 760, 770}), Grouping::ByPathogen);
    QVERIFY(!result.problem);
    // A range line prints the low and high texts joined by a tab, a dash and a tab, and a single
    // line is indented by blanks and two tabs; the number texts keep their blanks.
    QCOMPARE(result.lines, (QStringList{QStringLiteral(" 700 \t - \t800 Hz   X;Y"),
                                        QStringLiteral("           \t\t740 Hz   Single")}));
}

void TestPathogenLookup::wrapsNamesPast150Characters()
{
    test::TestEnvironment env;
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names << QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0'));
    QStringList file;
    for (const QString &name : names)
        file << QStringLiteral("1jjjmezerajjj2000;") + name;
    env.putLines(ListPath, file);

    const auto result = PathogenLookup::run(env.files(), entriesAt({750}), Grouping::ByEntry);
    // One heading and three names lines: 22 names make 154 characters, the first length past 150,
    // since 21 names make only 147; the last line holds the remaining 16.
    QCOMPARE(result.lines.size(), 4);
    QCOMPARE(result.lines[1].size(), 154);
    QCOMPARE(namesOf(result.lines[1]), names.mid(0, 22));
    QCOMPARE(namesOf(result.lines[2]), names.mid(22, 22));
    QCOMPARE(namesOf(result.lines[3]), names.mid(44));
}

void TestPathogenLookup::wrapsByCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // 20 names "Žluť00nn" of 8 characters: with "; " a line is closed after 16 of them (160 characters),
    // not after 13 as a count of UTF-8 bytes would have it.
    QByteArray codePage, utf8("\xEF\xBB\xBF");
    for (int i = 0; i < 20; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(4, '0');
        // The same twenty lines are written once in the code page without a mark and once as UTF-8
        // behind a byte order mark, all ending in CR LF.
        codePage += "1jjjmezerajjj2000;\x8Elu\x9D" + number + "\r\n";
        utf8 += (QStringLiteral("1jjjmezerajjj2000;Žluť") + QString::fromLatin1(number) + QStringLiteral("\r\n")).toUtf8();
    }
    QTest::newRow("Windows-1250") << codePage;
    QTest::newRow("UTF-8 mark") << utf8;
}

void TestPathogenLookup::wrapsByCharacters()
{
    QFETCH(QByteArray, bytes);

    test::TestEnvironment env;
    env.put(ListPath, bytes);
    // lookUp returns matches whose lines are produced through line(i), not as a finished list.
    const auto found = PathogenLookup::lookUp(env.files(), entriesAt({750}), Grouping::ByEntry);
    QVERIFY(!found.problem);
    // The heading and two names lines: sixteen names, then the last four.
    QCOMPARE(found.matches.size(), 3);
    // Made one at a time, last first, as a view may ask for them.
    QCOMPARE(namesOf(found.matches.line(2)).size(), 4);
    QCOMPARE(found.matches.line(1).size(), 160);
    QCOMPARE(namesOf(found.matches.line(1)).first(), QStringLiteral("Žluť0000"));
    QCOMPARE(found.matches.line(0), QStringLiteral(" 750.00   Hz        90 %"));
}

void TestPathogenLookup::withoutFile()
{
    test::TestEnvironment env;
    // Without a list file, ByEntry still gives one heading per entry while ByPathogen gives
    // nothing, and neither reports a problem.
    const QList<Entry> entries = entriesAt({7.83, 750});
    const auto byEntry = PathogenLookup::run(env.files(), entries, Grouping::ByEntry);
    QCOMPARE(byEntry.lines, (QStringList{QStringLiteral(" 7.83   Hz        90 %"),
                                         QStringLiteral(" 750.00   Hz        90 %")}));
    QVERIFY(!byEntry.problem);
    const auto byPathogen = PathogenLookup::run(env.files(), entries, Grouping::ByPathogen);
    QVERIFY(byPathogen.lines.isEmpty());
    QVERIFY(!byPathogen.problem);
}

void TestPathogenLookup::withoutEntries()
{
    test::TestEnvironment env;
    env.putLines(ListPath, {QStringLiteral("not a pathogen")});
    // The file's only line is malformed, yet with no entries there are no lines and no problem is
    // reported.
    const auto result = PathogenLookup::run(env.files(), {}, Grouping::ByEntry);
    QVERIFY(result.lines.isEmpty());
    QVERIFY(!result.problem);
}

void TestPathogenLookup::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // One line with letters outside ASCII, stored four ways: in the code page with no mark, and as
    // UTF-8, UTF-16 LE and UTF-16 BE, each behind its byte order mark.
    const QString line = QStringLiteral("700jjjmezerajjj800;Příušnice Ž\r\n");
    QTest::newRow("Windows-1250") << QByteArray("700jjjmezerajjj800;P\xF8\xEDu\x9Anice \x8E\r\n");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") + line.toUtf8();
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    // The UTF-16 bytes are built by hand from each QChar's code unit, low byte first for LE and
    // high byte first for BE.
    for (QChar c : line) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE mark") << le;
    QTest::newRow("UTF-16 BE mark") << be;
}

void TestPathogenLookup::decodes()
{
    QFETCH(QByteArray, bytes);

    test::TestEnvironment env;
    env.put(ListPath, bytes);
    const auto result = PathogenLookup::run(env.files(), entriesAt({750}), Grouping::ByPathogen);
    QVERIFY(!result.problem);
    // Whatever the encoding, the same name comes out, with the CR LF line end removed.
    QCOMPARE(result.lines, QStringList{QStringLiteral("700\t - \t800 Hz   Příušnice Ž")});
}

void TestPathogenLookup::readsLinesAsTheyStand_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("byPathogen"); // the line of the one pathogen that 750 Hz meets
    QTest::addColumn<QString>("names");      // its names line

    QTest::newRow("no line end after the last line")
        << QByteArray("1;A\r\n700jjjmezerajjj800;X") << QStringLiteral("700\t - \t800 Hz   X") << QStringLiteral("X; ");
    // A line holding only a CR counts as blank and is no fault.
    QTest::newRow("LF alone, and a line of a CR")
        << QByteArray("1;A\n\r\n700jjjmezerajjj800;X\n") << QStringLiteral("700\t - \t800 Hz   X")
        << QStringLiteral("X; ");
    // Tabs, form feeds and blanks are allowed around the numbers and the marker, and the printed
    // range keeps the texts on either side of the marker untrimmed.
    QTest::newRow("tabs, form feeds and blanks around the numbers")
        << QByteArray("\t700\x0c jjjmezerajjj \t800\t;X\r\n") << QStringLiteral("\t700\x0c \t - \t \t800\t Hz   X")
        << QStringLiteral("X; ");
    QTest::newRow("the code page's no-break spaces around a number")
        << QByteArray("\xa0" "750\xa0;Y\r\n") << QStringLiteral("           \t\t\u00a0750\u00a0 Hz   Y")
        << QStringLiteral("Y; ");
    // A leading plus sign is accepted and kept in the printed range.
    QTest::newRow("signs before the numbers")
        << QByteArray("+700jjjmezerajjj+800;X\r\n") << QStringLiteral("+700\t - \t+800 Hz   X") << QStringLiteral("X; ");
    QTest::newRow("the code page's letters in the name")
        << QByteArray("750;\x8a\xe8\x9e; \xc8\xe1st\r\n") << QStringLiteral("           \t\t750 Hz   Ščž; Část")
        << QStringLiteral("Ščž; Část; ");
    // An empty name still gives a names line that holds only the separator.
    QTest::newRow("an empty name") << QByteArray("750;\r\n") << QStringLiteral("           \t\t750 Hz   ")
                                   << QStringLiteral("; ");
}

void TestPathogenLookup::readsLinesAsTheyStand()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, byPathogen);
    QFETCH(QString, names);

    test::TestEnvironment env;
    env.put(ListPath, bytes);
    const auto listed = PathogenLookup::run(env.files(), entriesAt({750}), Grouping::ByPathogen);
    QVERIFY(!listed.problem);
    QCOMPARE(listed.lines, QStringList{byPathogen});
    // The same file is read again for the other grouping.
    const auto grouped = PathogenLookup::run(env.files(), entriesAt({750}), Grouping::ByEntry);
    QVERIFY(!grouped.problem);
    QCOMPARE(grouped.lines, (QStringList{QStringLiteral(" 750.00   Hz        90 %"), names}));
}

void TestPathogenLookup::skipsMalformedLines()
{
    test::TestEnvironment env;
    env.putLines(ListPath, {QStringLiteral("700jjjmezerajjj800;A"), QString(), QStringLiteral("   "),
                            QStringLiteral("7oo;No number"), QStringLiteral("No semicolon"),
                            QStringLiteral("700jjjmezeraJJJ800;Misspelt marker"), QStringLiteral("7.5;Decimal"),
                            QStringLiteral("700jjjmezerajjj;No high"), QStringLiteral("99999999999;Too large"),
                            QStringLiteral("750;B")});
    // Both groupings report the same problem, yet each still lists the well-formed lines around
    // it.
    for (Grouping grouping : {Grouping::ByEntry, Grouping::ByPathogen}) {
        const auto result = PathogenLookup::run(env.files(), entriesAt({750}), grouping);
        QVERIFY(result.problem);
        QCOMPARE(result.problem->what, Problem::PathogenLineMalformed);
        QCOMPARE(result.problem->path, ListPath);
        QCOMPARE(result.problem->detail, QStringLiteral("4")); // blank lines are no fault
        if (grouping == Grouping::ByEntry)
            QCOMPARE(result.lines.last(), QStringLiteral("A; B; "));
        else
            QCOMPARE(result.lines.size(), 2);
    }
}

void TestPathogenLookup::reportsUnreadableFile()
{
    test::TestEnvironment env;
    // A directory made at the list's path leaves the file unreadable, and the headings are still
    // produced alongside the problem.
    QVERIFY(QDir().mkpath(env.files().nativePath(ListPath)));
    const auto result = PathogenLookup::run(env.files(), entriesAt({750}), Grouping::ByEntry);
    QVERIFY(result.problem);
    QCOMPARE(result.problem->what, Problem::FileUnreadable);
    QCOMPARE(result.lines, QStringList{QStringLiteral(" 750.00   Hz        90 %")});
}

QTEST_GUILESS_MAIN(TestPathogenLookup)
#include "tst_pathogenlookup.moc"
