// SPDX-License-Identifier: GPL-3.0-or-later
// A report is named by its measurement, so that no report is written over another's file.
#include "core/files/Settings.h"
#include "core/report/ReportFile.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace orvex;

namespace {

// The same string is passed as both name arguments of reportPath, so it appears in the expected
// file name.
const QString Client = QStringLiteral("Nováková Jana 05031975");

// A failed reportPath gives an empty string, which the callers reject.
QString pathFor(test::TestEnvironment &env, const QDateTime &measured)
{
    const Expected<QString> path = reportPath(env.files(), env.settings(), Client, Client, measured);
    return path ? *path : QString();
}

} // namespace

class TestReportFile : public QObject
{
    Q_OBJECT

private slots:
    void twoMeasurementsNeverShareAName_data();
    void twoMeasurementsNeverShareAName();
    void namedByTheMeasurementNotTheDayItIsMade();
};

void TestReportFile::twoMeasurementsNeverShareAName_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    const QDate day(2026, 12, 8);
    // Each row changes just one part of the time: the hour, the minute, the month or the year.
    // Each change alone must give a different name.
    QTest::newRow("one day, morning and afternoon") << QDateTime(day, QTime(9, 5)) << QDateTime(day, QTime(14, 30));
    QTest::newRow("one day, a minute apart") << QDateTime(day, QTime(9, 5)) << QDateTime(day, QTime(9, 6));
    QTest::newRow("same day in two months") << QDateTime(day, QTime(9, 5)) << QDateTime(day.addMonths(-1), QTime(9, 5));
    QTest::newRow("same day in two years") << QDateTime(day, QTime(9, 5)) << QDateTime(day.addYears(-1), QTime(9, 5));
}

void TestReportFile::twoMeasurementsNeverShareAName()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    // Each row gets its own environment, so the two paths come from the same, fresh settings.
    test::TestEnvironment env;
    const QString firstPath = pathFor(env, first);
    QVERIFY(!firstPath.isEmpty());
    QVERIFY(firstPath != pathFor(env, second));
}

void TestReportFile::namedByTheMeasurementNotTheDayItIsMade()
{
    test::TestEnvironment env;
    // The clock is set after the measurement, so a name built from the clock would differ from the
    // expected one.
    env.clock.set(QDateTime(QDate(2027, 1, 2), QTime(10, 0)));
    const QString path = pathFor(env, QDateTime(QDate(2026, 12, 8), QTime(14, 5)));
    // The name is the client string, then the day of measurement, then the hour and minute joined
    // by a hyphen, then .pdf.
    QCOMPARE(path, QStringLiteral("C:\\OrvexTherapy\\Protocol\\") + Client + QStringLiteral(" 2026-12-08 14-05.pdf"));
    // Beside the protocols, with the folder made.
    QVERIFY(env.files().isDir(QStringLiteral("C:\\OrvexTherapy\\Protocol")));
}

QTEST_GUILESS_MAIN(TestReportFile)
#include "tst_reportfile.moc"
