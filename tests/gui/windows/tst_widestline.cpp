// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultLists.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/WidestLine.h"

#include <QFontMetrics>
#include <QtTest>

using namespace orvex;

class TestWidestLine : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheLineTheLayoutDrawsWidest_data();
    void choosesTheLineTheLayoutDrawsWidest();
    void leavesRulesOut();
    void measuresEachFontApart();
};

namespace {

// Every line laid out on its own: the first of the widest lines that is not a rule.
QString widestLaidOut(const QFont &font, const QStringList &lines)
{
    const QFontMetrics metrics(font);
    QString widest;
    int widestAdvance = 0;
    for (const QString &line : lines) {
        const QString letters = line.trimmed();
        if (letters.count(QLatin1Char('_')) == letters.size())
            continue;
        if (metrics.horizontalAdvance(line) > widestAdvance) {
            widest = line;
            widestAdvance = metrics.horizontalAdvance(line);
        }
    }
    return widest;
}

// Findings of the four bands and outputs of each frequency range, as the result lists show them.
QStringList resultLines()
{
    QStringList lines{QStringLiteral("  Frequency:"), QStringLiteral("  Hz / kHz        min.          %")};
    for (int band = 1; band <= 4; ++band) {
        for (int code = 1; code <= 1000; code += 37) {
            for (int strength : {0, 1, 11, 47, 100})
                lines << ResultLists::findingLine(band, code, strength);
        }
    }
    for (double hz : {1.11, 7.83, 11.1, 47.0, 111.0, 783.0, 1111.0, 47000.0, 999999.0})
        lines << ResultLists::outputLine(hz, 85, 5) << ResultLists::outputLine(hz, 100, 11);
    return lines;
}

} // namespace

void TestWidestLine::choosesTheLineTheLayoutDrawsWidest_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("lines");

    // The same letters, told apart only by the kerning of their pairs, in either order.
    const QStringList kerned{QStringLiteral("AVAVAV To."), QStringLiteral("AAAVVV oT.")};
    const QStringList kernedBackwards{kerned.at(1), kerned.at(0)};
    // Lines the layout has to lay out itself: other scripts, accents, joined letters.
    const QStringList otherLetters{QStringLiteral("  12.5   Hz"), QStringLiteral("  Частота:"),
                                   QStringLiteral("  Četnost nálezů"), QStringLiteral("fififififi"), QStringLiteral("Tab\there")};
    for (int points : {6, 8, 12, 20}) {
        QTest::addRow("result lists, %d pt", points) << points << resultLines();
        QTest::addRow("kerning, %d pt", points) << points << kerned;
        QTest::addRow("kerning backwards, %d pt", points) << points << kernedBackwards;
        QTest::addRow("other letters, %d pt", points) << points << otherLetters;
    }
}

void TestWidestLine::choosesTheLineTheLayoutDrawsWidest()
{
    QFETCH(int, points);
    QFETCH(QStringList, lines);
    const QFont font = designFont(points);
    QCOMPARE(widestLine(font, lines), widestLaidOut(font, lines));
}

void TestWidestLine::leavesRulesOut()
{
    const QFont font = designFont(8);
    QCOMPARE(widestLine(font, {QString(36, QLatin1Char('_')), QStringLiteral("  __  "), QStringLiteral("1 %")}),
             QStringLiteral("1 %"));
    QCOMPARE(widestLine(font, {QString(36, QLatin1Char('_')), QString()}), QString());
    // Blanks between underscores make it text.
    QCOMPARE(widestLine(font, {QStringLiteral("__ __")}), QStringLiteral("__ __"));
}

void TestWidestLine::measuresEachFontApart()
{
    // Told apart only by kerning: without it they are equally wide and the first is chosen.
    const QStringList lines{QStringLiteral("AVAVAV To."), QStringLiteral("AAAVVV oT.")};
    QFont font = designFont(8);
    QCOMPARE(widestLine(font, lines), lines.at(1));
    font.setKerning(false);
    QCOMPARE(widestLine(font, lines), widestLaidOut(font, lines));
    QCOMPARE(widestLine(font, lines), lines.at(0));
}

QTEST_MAIN(TestWidestLine)
#include "tst_widestline.moc"
