// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/ProgressGeometry.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"

#include <QtTest>

using namespace orvex;

namespace {

// A drawing surface of 800 by 200 pixels, shared by every chart here.
const QSize Surface(800, 200);

QList<Progress::Measurement> measurements(const QList<std::optional<double>> &dates)
{
    QList<Progress::Measurement> list;
    // Slots count down from the list size, so the first date belongs to the oldest slot; findings
    // and minutes use the slot after it is lowered, so the newest entry has no findings in bands 1
    // and 2 and no minutes.
    int slot = int(dates.size());
    for (const std::optional<double> &date : dates) {
        Progress::Measurement m;
        m.slot = slot--;
        m.date = date;
        m.findings = {slot, 2 * slot, 0, 40};
        m.minutes = 10 * slot;
        list << m;
    }
    return list;
}

QList<int> xsOf(const QList<QPoint> &curve)
{
    QList<int> xs;
    for (const QPoint &p : curve)
        xs << p.x();
    return xs;
}

} // namespace

class TestProgressGeometry : public QObject
{
    Q_OBJECT

private slots:
    void noMeasurementDrawsTheAxesOnly();
    void oneMeasurementStandsInTheMiddle();
    void datesSetTheSpacing_data();
    void datesSetTheSpacing();
    void everythingStaysInsideThePlot();
    void strengthHasTheLimitLine();
    void valueAxisReachesTheHighest_data();
    void valueAxisReachesTheHighest();
    void twoMeasurementsOfOneDayAreToldApart();
};

void TestProgressGeometry::noMeasurementDrawsTheAxesOnly()
{
    const ProgressGeometry::Chart chart = ProgressGeometry::findings({}, Surface);
    QCOMPARE(chart.scale.axes.size(), 2);
    QCOMPARE(chart.curves.size(), 4);
    for (const QList<QPoint> &curve : chart.curves)
        QVERIFY(curve.isEmpty());
    QVERIFY(ProgressGeometry::minutes({}, Surface).bars.isEmpty());
}

void TestProgressGeometry::oneMeasurementStandsInTheMiddle()
{
    const ProgressGeometry::Chart chart = ProgressGeometry::findings(measurements({46000.0}), Surface);
    QCOMPARE(chart.curves.at(3).size(), 1);
    // A single point has no span of dates, so it is placed at the horizontal center of the plot.
    QCOMPARE(chart.curves.at(3).first().x(), chart.plot.center().x());
}

void TestProgressGeometry::datesSetTheSpacing_data()
{
    QTest::addColumn<QList<std::optional<double>>>("dates");
    QTest::addColumn<bool>("even");
    // Gaps of 1 and 9 days give spaces in the ratio 9; with a date missing or all dates equal, the
    // points are spaced evenly instead.
    QTest::newRow("by date") << QList<std::optional<double>>{46000.0, 46001.0, 46010.0} << false;
    QTest::newRow("a date unknown: in order") << QList<std::optional<double>>{46000.0, std::nullopt, 46010.0} << true;
    QTest::newRow("the same date: in order") << QList<std::optional<double>>{46000.0, 46000.0, 46000.0} << true;
}

void TestProgressGeometry::datesSetTheSpacing()
{
    QFETCH(QList<std::optional<double>>, dates);
    QFETCH(bool, even);
    const QList<int> xs = xsOf(ProgressGeometry::findings(measurements(dates), Surface).curves.first());
    // Points stand left to right in list order, oldest first.
    QVERIFY(xs.at(0) < xs.at(1) && xs.at(1) < xs.at(2));
    const int firstGap = xs.at(1) - xs.at(0);
    const int secondGap = xs.at(2) - xs.at(1);
    if (even)
        QVERIFY(qAbs(firstGap - secondGap) <= 1);
    else
        QCOMPARE(qRound(double(secondGap) / firstGap), 9);
}

void TestProgressGeometry::everythingStaysInsideThePlot()
{
    QList<std::optional<double>> dates;
    // Seventy measurements, three days apart.
    for (int i = 0; i < 70; ++i)
        dates << 46000.0 + 3 * i;
    const QList<Progress::Measurement> list = measurements(dates);
    const ProgressGeometry::Chart findings = ProgressGeometry::findings(list, Surface);
    for (const QList<QPoint> &curve : findings.curves) {
        QCOMPARE(curve.size(), 70);
        for (const QPoint &p : curve)
            QVERIFY2(findings.plot.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    const ProgressGeometry::Chart minutes = ProgressGeometry::minutes(list, Surface);
    QCOMPARE(minutes.bars.size(), 70);
    for (const QRect &bar : minutes.bars)
        QVERIFY(minutes.plot.contains(bar));
    // The highest bar reaches no higher than the top of the scale.
    QVERIFY(minutes.bars.first().top() >= minutes.plot.top());
    // Dates below as many as there is room for, the newest among them, all on the surface.
    QList<GraphGeometry::Label> dateLabels;
    for (const GraphGeometry::Label &label : findings.scale.labels) {
        // Labels below the bottom of the plot are the date labels of the time axis.
        if (label.topLeft.y() > findings.plot.bottom())
            dateLabels << label;
    }
    QVERIFY(dateLabels.size() > 2 && dateLabels.size() < 70);
    QCOMPARE(dateLabels.last().text, LocaleFormat::shortDate(DateTimeValue::toDateTime(46000.0 + 3 * 69).date()));
    for (const GraphGeometry::Label &label : dateLabels)
        QVERIFY(label.topLeft.x() >= 0 && label.topLeft.x() + 60 <= Surface.width());
}

void TestProgressGeometry::strengthHasTheLimitLine()
{
    // Strengths given as slot, date and percent: 0 percent first and 100 percent a week later.
    const QList<Progress::Strength> strengths{{2, 46000.0, 0}, {1, 46007.0, 100}};
    const ProgressGeometry::Chart chart = ProgressGeometry::strength(strengths, 80, Surface);
    QVERIFY(chart.limit);
    const int height = chart.plot.bottom() - chart.plot.top();
    // The limit line stands 80 percent of the plot height above the bottom, rounded to a pixel.
    QCOMPARE(chart.limit->y1(), chart.plot.bottom() - qRound(0.8 * height));
    QVERIFY(chart.limit->y1() > chart.plot.top() && chart.limit->y1() < chart.plot.bottom());
    QCOMPARE(chart.curves.first().at(0).y(), chart.plot.bottom());
    QCOMPARE(chart.curves.first().at(1).y(), chart.plot.top());
}

void TestProgressGeometry::valueAxisReachesTheHighest_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("top"); // four steps of 1, 2 or 5 times a power of ten
    // A highest value of zero still gets the smallest scale, four steps of 1.
    QTest::newRow("nothing") << 0 << 4;
    for (const int step : {1, 2, 5, 10, 20, 50, 100}) {
        const int top = 4 * step;
        QTest::addRow("a step under %d", top) << top - 1 << top;
        QTest::addRow("exactly %d", top) << top << top;
        // Past four steps, the step grows to the next of 1, 2 or 5 times a power of ten: 9 is past
        // 8 and takes steps of 5 up to 20, and 21 takes steps of 10 up to 40.
        QTest::addRow("a step over %d", top) << top + 1 << 4 * (step == 2 || step == 20 ? step * 5 / 2 : 2 * step);
    }
}

// A highest value exactly on the top of the scale reaches the top of the plot; one above it takes the
// next scale, and nothing rises above the plot.
void TestProgressGeometry::valueAxisReachesTheHighest()
{
    QFETCH(int, highest);
    QFETCH(int, top);
    Progress::Measurement m;
    m.date = 46000.0;
    m.findings = {highest, 0, 0, 0};
    m.minutes = highest;
    for (const ProgressGeometry::Chart &chart :
         {ProgressGeometry::findings({m}, Surface), ProgressGeometry::minutes({m}, Surface)}) {
        // The fifth label names the top of the value scale.
        QCOMPARE(chart.scale.labels.at(4).text, QString::number(top));
        // The highest point drawn, whichever curve holds it.
        int reached = chart.bars.isEmpty() ? chart.plot.bottom() : chart.bars.first().top();
        for (const QList<QPoint> &curve : chart.curves) {
            for (const QPoint &point : curve)
                reached = std::min(reached, point.y());
        }
        if (highest == top)
            QCOMPARE(reached, chart.plot.top());
        QVERIFY(reached >= chart.plot.top());
    }
}

// Months apart, two of one day would stand on one point with one date: they stand apart, and their
// labels tell the time.
void TestProgressGeometry::twoMeasurementsOfOneDayAreToldApart()
{
    // Nine in the morning and three in the afternoon of one day, about a hundred days after the
    // first measurement.
    const double morning = 46100.0 + 9.0 / 24, afternoon = 46100.0 + 15.0 / 24;
    const ProgressGeometry::Chart chart =
        ProgressGeometry::findings(measurements({46000.0, 46030.0, morning, afternoon}), Surface);
    const QList<int> xs = xsOf(chart.curves.first());
    // The two points of one day stand at least 12 pixels apart.
    QVERIFY2(xs.at(3) - xs.at(2) >= 12, qPrintable(QStringLiteral("%1 %2").arg(xs.at(2)).arg(xs.at(3))));
    QStringList dateLabels;
    for (const GraphGeometry::Label &label : chart.scale.labels) {
        if (label.topLeft.y() > chart.plot.bottom())
            dateLabels << label.text;
    }
    const QDate day = DateTimeValue::toDateTime(morning).date();
    // The afternoon measurement's label carries the short time after the date, while the first
    // measurement's label shows the date alone.
    QVERIFY2(dateLabels.contains(LocaleFormat::shortDate(day) + QLatin1Char(' ') + LocaleFormat::shortTime(QTime(15, 0))),
             qPrintable(dateLabels.join(QLatin1Char('|'))));
    QVERIFY(dateLabels.contains(LocaleFormat::shortDate(DateTimeValue::toDateTime(46000.0).date())));
}

QTEST_APPLESS_MAIN(TestProgressGeometry)
#include "tst_progressgeometry.moc"
