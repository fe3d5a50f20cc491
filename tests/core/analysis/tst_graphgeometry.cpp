// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/GraphGeometry.h"
#include "core/results/ResultsRecord.h"

#include <QtTest>

using namespace orvex;
using Record = ResultsRecord;

namespace {

// The expected points fix the layout. The plot starts at x 30 and spans 1210 of the 1245 pixels,
// leaving 5 on the right. The axis lies 30 pixels above the bottom, and strength 100 reaches y 5,
// so 272 pixels stand for 100 %.
const QSize Surface(1245, 307); // y0 = 277, RozsahX = 1210, RozsahY = 272
constexpr int Y0 = 277;
const QLocale Czech(QLocale::Czech);

// Labels of the horizontal axis: those written at y0 + 5 or y0 + 6, left to right.
QStringList axisLabels(const GraphGeometry::Scale &scale)
{
    // Only a label's top edge is tested, so any label that starts below the axis line counts as a
    // horizontal one. The vertical "100" starts at y 0 and is left out.
    QStringList texts;
    for (const GraphGeometry::Label &label : scale.labels) {
        if (label.topLeft.y() > Y0)
            texts << label.text;
    }
    return texts;
}

// Every strength of slot 1 of the band set to `strength`.
void fill(Record &record, int band, int strength)
{
    for (int row = 1; row <= Record::CountRow - 1; ++row)
        record.band(band, 1, row, 2) = quint16(strength);
}

} // namespace

class TestGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    void fullStrengthAndFlatCurves();
    void limitLine_data();
    void limitLine();
    void bandTwoFlatTail();
    void bandThreeZoomNine();
    void horizontalLabels_data();
    void horizontalLabels();
    void labelPositions();
    void zoomItems();
    void followsTheSurface();
    void labelsInTheLanguage();
};

// An empty record draws a flat line on the axis from x 30 to 1240. Point j plots row j + 1, so row
// 1 at 100 % touches y 5 and row 2 at 50 % sits 136 pixels above the axis.
void TestGraphGeometry::fullStrengthAndFlatCurves()
{
    Record record;
    record.makeEmpty(46091.5);
    const GraphGeometry::Curve flat = GraphGeometry::curve(record, {1, 4, 0}, Surface);
    for (const QPoint &p : flat)
        QCOMPARE(p.y(), Y0);
    QCOMPARE(flat.front().x(), 30);
    QCOMPARE(flat.back().x(), 30 + 1210);

    record.band(4, 1, 1, 2) = 100;
    record.band(4, 1, 2, 2) = 50;
    const GraphGeometry::Curve curve = GraphGeometry::curve(record, {1, 4, 0}, Surface);
    QCOMPARE(curve[0], QPoint(30, 5));
    QCOMPARE(curve[1], QPoint(31, Y0 - 136));
    // 1.21 px per point, rounded ties to even: point 50 at 60.5 -> 60.
    QCOMPARE(curve[50].x(), 30 + 60);
}

// The limit line's height is limit × 272 / 100, truncated. For 80 that is 217.6, so y is 277 − 217
// = 60.
void TestGraphGeometry::limitLine_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("y");
    QTest::newRow("0 on the axis") << 0 << Y0;
    QTest::newRow("100 at the top") << 100 << 5;
    QTest::newRow("80 truncated") << 80 << Y0 - 217; // 217.6
}

void TestGraphGeometry::limitLine()
{
    QFETCH(int, limit);
    QTEST(GraphGeometry::limitY(limit, Surface), "y");
}

// Band 2's curve has strength only up to row 900, so points from index 900 on stay on the axis.
// Its whole-range scale has 10 horizontal labels rather than 11, ending at 100.0 Hz.
void TestGraphGeometry::bandTwoFlatTail()
{
    Record record;
    fill(record, 2, 90);
    const GraphGeometry::Curve curve = GraphGeometry::curve(record, {1, 2, 0}, Surface);
    QVERIFY(curve[899].y() < Y0); // row 900
    for (int j = 900; j < GraphGeometry::Points; ++j)
        QCOMPARE(curve[j].y(), Y0);
    const QStringList labels = axisLabels(GraphGeometry::scale(2, 0, Surface, ScreenNumbers{QLocale::c()}));
    QCOMPARE(labels.size(), 10); // no label at the right end
    QCOMPARE(labels.last(), QStringLiteral("100.0 Hz"));
}

// Zoom 9 of band 3 draws rows 801 to 900 on points 0 to 99. 60 % of 272 is 163.2, truncated to
// 163. Point 100 then closes the curve on the axis at the right end.
void TestGraphGeometry::bandThreeZoomNine()
{
    Record record;
    fill(record, 3, 60);
    const GraphGeometry::Curve curve = GraphGeometry::curve(record, {1, 3, 9}, Surface);
    QCOMPARE(curve[0].y(), Y0 - 163); // row 801: 163.2
    QCOMPARE(curve[99].y(), Y0 - 163); // row 900
    QCOMPARE(curve[100], QPoint(30 + 1210, Y0)); // row 901 on the axis
}

// Each scale here has 11 horizontal labels, and only the two end labels carry a unit. The decimal
// separator follows the locale. Zoomed band 1 uses one decimal, with whole-number ends. Band 4
// runs from kHz up to 1 MHz.
void TestGraphGeometry::horizontalLabels_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("band 1 whole") << 1 << 0 << "en_US"
                                  << QStringList{"0.00 Hz", "1.00", "2.00", "3.00", "4.00", "5.00", "6.00",
                                                 "7.00", "8.00", "9.00", "10.00 Hz"};
    QTest::newRow("band 1 whole, comma locale") << 1 << 0 << "cs_CZ"
                                                << QStringList{"0,00 Hz", "1,00", "2,00", "3,00", "4,00", "5,00",
                                                               "6,00", "7,00", "8,00", "9,00", "10,00 Hz"};
    QTest::newRow("band 4 whole") << 4 << 0 << "en_US"
                                  << QStringList{"1 kHz", "100", "200", "300", "400", "500", "600", "700",
                                                 "800", "900", "1 MHz"};
    QTest::newRow("band 1 zoom 3, comma locale")
        << 1 << 3 << "cs_CZ"
        << QStringList{"2 Hz", "2,1", "2,2", "2,3", "2,4", "2,5", "2,6", "2,7", "2,8", "2,9", "3 Hz"};
    QTest::newRow("band 1 zoom 3, full stop locale")
        << 1 << 3 << "en_US"
        << QStringList{"2 Hz", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "2.8", "2.9", "3 Hz"};
    QTest::newRow("band 3 zoom 9") << 3 << 9 << "cs_CZ"
                                   << QStringList{"900 Hz", "910", "920", "930", "940", "950", "960", "970",
                                                  "980", "990", "1000 Hz"};
    QTest::newRow("band 4 zoom 1") << 4 << 1 << "cs_CZ"
                                   << QStringList{"1 kHz", "10", "20", "30", "40", "50", "60", "70", "80", "90",
                                                  "100 kHz"};
    QTest::newRow("band 4 zoom 10") << 4 << 10 << "cs_CZ"
                                    << QStringList{"900 kHz", "910", "920", "930", "940", "950", "960", "970",
                                                   "980", "990", "1 MHz"};
    QTest::newRow("band 2 zoom 9") << 2 << 9 << "de_DE"
                                   << QStringList{"90 Hz", "91", "92", "93", "94", "95", "96", "97", "98", "99",
                                                  "100 Hz"};
}

void TestGraphGeometry::horizontalLabels()
{
    QFETCH(int, band);
    QFETCH(int, zoom);
    QFETCH(QString, locale);
    // ScreenNumbers carries the locale that the scale formats its numbers with.
    QTEST(axisLabels(GraphGeometry::scale(band, zoom, Surface, ScreenNumbers{QLocale(locale)})), "labels");
}

// The last horizontal label starts 50 pixels left of the right end for whole band 1 and zoomed
// band 4, and 40 pixels left for zoomed band 1. All of them sit at y0 + 6.
void TestGraphGeometry::labelPositions()
{
    const GraphGeometry::Scale whole = GraphGeometry::scale(1, 0, Surface, ScreenNumbers{QLocale::c()});
    const GraphGeometry::Scale zoomed = GraphGeometry::scale(1, 3, Surface, ScreenNumbers{QLocale::c()});
    QCOMPARE(whole.labels.last().topLeft, QPoint(30 + 1210 - 50, Y0 + 6));
    QCOMPARE(zoomed.labels.last().topLeft, QPoint(30 + 1210 - 40, Y0 + 6));
    QCOMPARE(GraphGeometry::scale(4, 3, Surface, ScreenNumbers{QLocale::c()}).labels.last().topLeft.x(), 30 + 1210 - 50);
    // "100" of the vertical scale stays inside the surface: centred on its mark it would start 3 pixels above.
    bool found = false;
    for (const GraphGeometry::Label &label : whole.labels)
        found = found || (label.text == QLatin1String("100") && label.topLeft == QPoint(5, 0));
    QVERIFY(found);
    QCOMPARE(whole.marks.size(), 4 + 10 + 9);
    // The horizontal axis runs to x 1244, the surface's last column, which is past the curve's end
    // at 1240.
    QCOMPARE(whole.axes.first(), QLine(30, Y0, 1244, Y0));
}

// Item i matches zoom i: band 4 item 1 spans 1k to 100k, like the zoom 1 scale, and item 0 is the
// placeholder. Bands 1 and 4 list 11 items, band 2 only 10. The numbers follow the QLocale that is
// passed directly.
void TestGraphGeometry::zoomItems()
{
    const QStringList band1 = GraphGeometry::zoomItems(1, Czech);
    QCOMPARE(band1.size(), 11);
    QCOMPARE(band1.first(), QStringLiteral("       ---"));
    QCOMPARE(band1.last(), QStringLiteral("9,00 - 10,00"));
    QCOMPARE(GraphGeometry::zoomItems(2, Czech).size(), 10);
    QCOMPARE(GraphGeometry::zoomItems(2, Czech).last(), QStringLiteral("90,00 - 100,00"));
    QCOMPARE(GraphGeometry::zoomItems(3, Czech).at(1), QStringLiteral("100 - 200"));
    const QStringList band4 = GraphGeometry::zoomItems(4, Czech);
    QCOMPARE(band4.size(), 11);
    QCOMPARE(band4.at(1), QStringLiteral("    1k - 100k"));
    QCOMPARE(band4.at(2), QStringLiteral("100k - 200k"));
    QCOMPARE(band4.last(), QStringLiteral("900k - 1M"));
    // A language with a decimal point writes it in the items too.
    QCOMPARE(GraphGeometry::zoomItems(1, QLocale(QLocale::English)).last(), QStringLiteral("9.00 - 10.00"));
}

// The units of the scale are the language's: Russian writes "Гц" and "кГц".
void TestGraphGeometry::labelsInTheLanguage()
{
    constexpr int Russian = 4;
    // ofLanguage builds the number format and unit names from a language number instead of a
    // QLocale.
    const QStringList whole = axisLabels(GraphGeometry::scale(4, 0, Surface, ScreenNumbers::ofLanguage(Russian)));
    QCOMPARE(whole.first(), QStringLiteral("1 кГц"));
    QCOMPARE(whole.last(), QStringLiteral("1 МГц"));
    const QStringList zoomed = axisLabels(GraphGeometry::scale(1, 3, Surface, ScreenNumbers::ofLanguage(Russian)));
    QCOMPARE(zoomed.first(), QStringLiteral("2 Гц"));
    // Inner labels use the comma separator, with no unit.
    QCOMPARE(zoomed.at(1), QStringLiteral("2,1"));
}

// A 635 × 200 surface leaves 600 pixels of plot width, 0.6 per point, so row 1000 at point 999
// lands at 599.4 and is placed at 599. Full strength still reaches y 5 on the lower surface, so
// the top margin stays 5.
void TestGraphGeometry::followsTheSurface()
{
    Record record;
    fill(record, 1, 100);
    const GraphGeometry::Curve small = GraphGeometry::curve(record, {1, 1, 0}, QSize(635, 200));
    QCOMPARE(small[999], QPoint(30 + 599, 5)); // row 1000
    QCOMPARE(small.back().x(), 30 + 600);
}

QTEST_GUILESS_MAIN(TestGraphGeometry)
#include "tst_graphgeometry.moc"
