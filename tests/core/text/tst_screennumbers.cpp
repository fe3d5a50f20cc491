// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ScreenNumbers.h"

#include <QtTest>

using namespace orvex;

// Checks ScreenNumbers::line for each language. It turns a line as written in the files into its
// on-screen form: a point with a digit on each side becomes a comma, and unit words are replaced.
class TestScreenNumbers : public QObject
{
    Q_OBJECT

private slots:
    void lineInTheLanguage_data();
    void lineInTheLanguage();
};

void TestScreenNumbers::lineInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("shown");
    const QString output = QStringLiteral("   7.83  Hz        5 min.      90 %");
    // English keeps the file form, so the line comes back unchanged.
    QTest::newRow("en keeps the point") << 1 << output << output;
    QTest::newRow("cs comma") << 0 << output << QStringLiteral("   7,83  Hz        5 min.      90 %");
    QTest::newRow("de comma and Min.") << 2 << output << QStringLiteral("   7,83  Hz        5 Min.      90 %");
    QTest::newRow("ru units") << 4 << output << QStringLiteral("   7,83  Гц        5 мин.      90 %");
    // A unit is replaced even when no number is beside it.
    QTest::newRow("ru kHz") << 4 << QStringLiteral("  kHz          %") << QStringLiteral("  кГц          %");
    // Only a point between digits is a decimal point.
    QTest::newRow("no digit after") << 0 << QStringLiteral("Nr. 5.") << QStringLiteral("Nr. 5.");
    QTest::newRow("a range holds two") << 0 << QStringLiteral("10.0–99.9 Hz") << QStringLiteral("10,0–99,9 Hz");
    // In "Notes.txt" the point sits between letters and stays as it is. In "1.5" it sits between
    // digits and becomes a comma.
    QTest::newRow("a file name") << 0 << QStringLiteral("Notes.txt 1.5") << QStringLiteral("Notes.txt 1,5");
}

void TestScreenNumbers::lineInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, fileLine);
    QFETCH(QString, shown);
    QCOMPARE(ScreenNumbers::ofLanguage(language).line(fileLine), shown);
}

QTEST_GUILESS_MAIN(TestScreenNumbers)
#include "tst_screennumbers.moc"
