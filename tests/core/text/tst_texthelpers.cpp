// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <QtTest>
#include <limits>

using namespace orvex;
using namespace orvex::TextHelpers;

namespace {

// Packs red into the lowest byte, green into the next and blue into bits 16 to 23, so rgb(255, 0,
// 0) is 0xFF and rgb(0, 0, 255) is 0xFF0000.
constexpr quint32 rgb(quint32 r, quint32 g, quint32 b)
{
    return r | (g << 8) | (b << 16);
}

} // namespace

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void formatsFixed_data();
    void formatsFixed();
    void frequencyTexts_data();
    void frequencyTexts();
    void colourIndexes_data();
    void colourIndexes();
    void padding_data();
    void padding();
    void foldsToAscii_data();
    void foldsToAscii();
    void replacesDateSeparators_data();
    void replacesDateSeparators();
};

void TestTextHelpers::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // An exact tie goes to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    // Negative ties are mirrored: -2.5 gives -2 and -3.5 gives -4.
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    // A value off a tie by any amount rounds to the nearest whole number.
    QTest::newRow("just below a tie") << 2.4999999999 << 2.0;
    QTest::newRow("just above a tie") << 2.5000000001 << 3.0;
    // 50 * 4 / 5.0 is exactly 40, and 12 * 4 / 5.0 is 9.6, which is no tie and rounds up to 10.
    QTest::newRow("40 = 50 * 4 / 5") << 50 * 4 / 5.0 << 40.0;
    QTest::newRow("9.6 = 12 * 4 / 5") << 12 * 4 / 5.0 << 10.0;
    // This is 2^52 + 1. At that size a double has no fraction bits, so the value must come back
    // unchanged.
    QTest::newRow("no fraction bits left") << 4503599627370497.0 << 4503599627370497.0;
}

void TestTextHelpers::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(value), expected);
    // The long double overload must agree with the double one on every row.
    QCOMPARE(roundHalfEven(static_cast<long double>(value)), static_cast<long double>(expected));
}

void TestTextHelpers::formatsFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // formatFixed also rounds ties to even, both at whole numbers and at its last decimal.
    QTest::newRow("tie down to even") << 2.5 << 0 << "2";
    QTest::newRow("tie up to even") << 3.5 << 0 << "4";
    QTest::newRow("two decimals") << 7.83 << 2 << "7.83";
    QTest::newRow("one decimal") << 33.5 << 1 << "33.5";
    QTest::newRow("quotient") << 125000 / 1000.0 << 0 << "125";
    // 0.125 and 0.375 are exact in binary (1/8 and 3/8), so they are real ties. They go to the
    // even last digit: 0.12 and 0.38.
    QTest::newRow("tie at the last decimal") << 0.125 << 2 << "0.12";
    QTest::newRow("tie at the last decimal, odd") << 0.375 << 2 << "0.38";
    // The double nearest 2.675 lies just below it, so the stored value rounds down to 2.67.
    QTest::newRow("below the decimal tie in binary") << 2.675 << 2 << "2.67";
    QTest::newRow("padded with zeros") << 7.0 << 3 << "7.000";
    // -1.25 is an exact tie, and its even neighbour at one decimal is -1.2.
    QTest::newRow("negative") << -1.25 << 1 << "-1.2";
    // -0.001 rounds to zero and is written without a minus sign.
    QTest::newRow("negative zero is zero") << -0.001 << 2 << "0.00";
    // Large values are written in full, never in exponent form.
    QTest::newRow("huge") << 1e20 << 1 << "100000000000000000000.0";
}

void TestTextHelpers::formatsFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(formatFixed(value, decimals), expected);
}

void TestTextHelpers::frequencyTexts_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("number");

    // Below 1000 the unit is Hz. From 1000 it is kHz and the value is divided by 1000. Either way
    // three decimals are written.
    QTest::newRow("7.83") << 7.83 << "Hz" << "7.830";
    QTest::newRow("999.5") << 999.5 << "Hz" << "999.500";
    // 999.99 stays in Hz as 999.990; it is not rounded up into kHz.
    QTest::newRow("999.99") << 999.99 << "Hz" << "999.990";
    QTest::newRow("1000") << 1000.0 << "kHz" << "1.000";
    QTest::newRow("1500") << 1500.0 << "kHz" << "1.500";
    QTest::newRow("250000") << 250000.0 << "kHz" << "250.000";
    // kHz is the largest unit, so a million Hz is written as 1000.000 kHz.
    QTest::newRow("1000000") << 1000000.0 << "kHz" << "1000.000";
    QTest::newRow("0") << 0.0 << "Hz" << "0.000";
}

void TestTextHelpers::frequencyTexts()
{
    QFETCH(double, f);
    QFETCH(QString, unit);
    QFETCH(QString, number);
    QCOMPARE(exportUnit(f), unit);
    QCOMPARE(frequencyInExportUnit(f), number);
}

void TestTextHelpers::colourIndexes_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<quint32>("colour");

    // appearanceColour maps the text of an index from 0 to 15 to a colour packed by rgb. Index 0
    // gives 0.
    const quint32 byIndex[16] = {
        0,                 rgb(146, 232, 250), rgb(213, 244, 247), rgb(99, 204, 254),
        rgb(0, 0, 255),    rgb(0, 128, 128),   rgb(128, 128, 128), rgb(192, 192, 192),
        rgb(255, 255, 255), rgb(192, 220, 192), rgb(255, 251, 240), rgb(128, 128, 0),
        rgb(128, 0, 128),  rgb(0, 255, 0),     rgb(255, 255, 0),   rgb(255, 0, 0),
    };
    for (int i = 0; i < 16; ++i)
        QTest::addRow("\"%d\"", i) << QString::number(i) << byIndex[i];

    // The fallback is the same colour as index 3.
    const quint32 defaultColour = rgb(99, 204, 254);
    // Only the plain decimal text of 0 to 15 counts. A leading zero, a space, a sign, an
    // out-of-range number, empty text or a word all give the fallback.
    for (const char *other : {"16", "05", " 5", "5 ", "-1", "", "red"})
        QTest::addRow("\"%s\"", other) << QString::fromLatin1(other) << defaultColour;
}

void TestTextHelpers::colourIndexes()
{
    QFETCH(QString, index);
    QFETCH(quint32, colour);
    QCOMPARE(appearanceColour(index), colour);
}

void TestTextHelpers::padding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("protocol");

    // Empty text stays empty in both paddings. Text of four or more characters is never cut or
    // padded.
    QTest::newRow("empty") << "" << "" << "";
    // For lists the text is right-aligned in 7, 6 and 5 characters for one, two and three digits.
    // For protocols it is padded to 5 characters for each of those.
    QTest::newRow("1") << "5" << "      5" << "    5";
    QTest::newRow("2") << "55" << "    55" << "   55";
    QTest::newRow("3") << "555" << "  555" << "  555";
    QTest::newRow("4") << "5555" << "5555" << "5555";
    QTest::newRow("long") << "55555" << "55555" << "55555";
}

void TestTextHelpers::padding()
{
    QFETCH(QString, text);
    QFETCH(QString, list);
    QFETCH(QString, protocol);
    QCOMPARE(padForLists(text), list);
    QCOMPARE(padForProtocols(text), protocol);
}

void TestTextHelpers::foldsToAscii_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Each accented letter becomes its plain Latin base letter.
    QTest::newRow("Czech") << u"Nováková Řehoř"_qs << "Novakova Rehor";
    QTest::newRow("Czech alphabet") << u"áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"_qs
                                   << "acdeeinorstuuyz ACDEEINORSTUUYZ";
    QTest::newRow("ASCII") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("transliterated Cyrillic") << u"Jurij Ščukin"_qs << "Jurij Scukin";
    QTest::newRow("umlaut") << u"Müller"_qs << "Muller";
    QTest::newRow("stroked letters") << u"Łódź Đuro"_qs << "Lodz Duro";
    // A character with no Latin base becomes a single '?', as does the euro sign.
    QTest::newRow("Cyrillic") << u"Ж"_qs << "?";
    QTest::newRow("euro") << u"€"_qs << "?";
    // ß becomes one '?', not "ss", so the length is kept.
    QTest::newRow("sharp s") << u"Straße"_qs << "Stra?e";
    QTest::newRow("lone combining mark") << u"e\u0301"_qs << "e?";
    // The emoji is two UTF-16 units, and each unit becomes its own '?'.
    QTest::newRow("surrogate pair") << u"a\U0001F600b"_qs << "a??b";
}

void TestTextHelpers::foldsToAscii()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString folded = foldedToAscii(text);
    QCOMPARE(folded, expected);
    // Folding keeps the length in UTF-16 units, so each position in the result matches the same
    // position in the input.
    QCOMPARE(folded.size(), text.size());
}

void TestTextHelpers::replacesDateSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Points, colons, hyphens, slashes and semicolons all become underscores, while spaces and
    // digits stay.
    QTest::newRow("date") << "08.12.2025" << "08_12_2025";
    QTest::newRow("time") << "12:30:45" << "12_30_45";
    QTest::newRow("mixed") << "2025-12-08 1/2;3" << "2025_12_08 1_2_3";
    QTest::newRow("nothing to replace") << "abc 123" << "abc 123";
}

void TestTextHelpers::replacesDateSeparators()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(separatorsToUnderscores(text), expected);
}

// No application object is created here, while the other text tests use QTEST_GUILESS_MAIN.
QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
