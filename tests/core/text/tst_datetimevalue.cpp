// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/DateTimeValue.h"

#include <QTest>

#include <limits>

using namespace orvex;

// Checks DateTimeValue, which turns a QDateTime into a count of days as a double and back, with
// the days counted from midnight on 1899-12-30.
class TestDateTimeValue : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        // QCOMPARE needs exact equality here, so the 250 milliseconds have to survive the trip
        // through the double.
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 12), QTime(15, 42, 7, 250));
        // This date gives a negative day count, which has to convert back just as a positive one
        // does.
        QTest::newRow("before the epoch") << QDateTime(QDate(1850, 3, 1), QTime(6, 0));
    }
    void roundTrip()
    {
        QFETCH(QDateTime, when);
        QCOMPARE(DateTimeValue::toDateTime(DateTimeValue::fromDateTime(when)), when);
    }

    // A damaged results file may hold any double as a date: it must read as some date, never overflow.
    void damagedDatesReadAsTheEpoch_data()
    {
        QTest::addColumn<double>("days");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("huge") << 1e300;
        QTest::newRow("hugely negative") << -9.3e18;
        // This is half a day past 3652500, which farthestDayStillReads shows is still read, so the
        // limit lies between the two values.
        QTest::newRow("just beyond ten thousand years") << 3652500.5;
    }
    void damagedDatesReadAsTheEpoch()
    {
        QFETCH(double, days);
        QCOMPARE(DateTimeValue::toDateTime(days), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    }

    void farthestDayStillReads()
    {
        // Only the date is compared, so a time of day drifting inside that last day would not fail
        // this check.
        QCOMPARE(DateTimeValue::toDateTime(3652500.0).date(), QDate(1899, 12, 30).addDays(3652500));
    }
};

QTEST_GUILESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
