// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/MeasurementReport.h"
#include "core/results/ResultsRecord.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;

namespace {

// The expected texts in the tests show that 0 produces Czech wording and 1 produces English.
constexpr int Czech = 0;
constexpr int English = 1;

// Slot 1 with two findings in band 3 at 85 and 40 per cent, and an output list of two entries.
void fill(ResultsRecord &record)
{
    record.makeEmpty(46000.5);
    record.selection(1, 1) = 1;
    // Band 3 of slot 1 gets a value of 85 and a value of 40. Only 85 reaches the limit of 80 that
    // the request sets.
    record.band(3, 1, 5, 2) = 85;
    record.band(3, 1, 6, 2) = 40;
    // Each entry is {frequency, per cent, minutes}, so the report's total is 12 + 10 = 22 minutes.
    const double entries[][3] = {{7.83, 87, 12}, {2500, 90, 10}};
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 3; ++col)
            record.out(1, row, col) = entries[row - 1][col - 1];
    }
    // The output list holds only as many entries as this count says. Without it, slot 1 would show
    // no programme.
    record.out(1, ResultsRecord::OutCountRow, 1) = 2;
}

ReportRequest request(const ResultsRecord &record, int language)
{
    const ClientRecord client = test::sampleClient();
    ReportRequest r;
    r.surname = client.surname;
    r.firstName = client.firstName;
    r.birthDate = client.birthDate;
    // The request keeps a pointer to the caller's record, so that record must outlive the request
    // and any buildReport call that uses it.
    r.record = &record;
    r.slot = 1;
    r.limit = 80;
    // The leading blanks are not in the expected "Measurement of:" line, so the report trims them.
    r.measurementDate = QStringLiteral("   10.03.2026 10:00:00");
    // The pathogen line is expected back unchanged, tabs and spacing included.
    r.pathogens = QStringList{QStringLiteral("700\t - \t800 Hz   Example")};
    r.language = language;
    return r;
}

} // namespace

class TestMeasurementReport : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheMeasurementInTheLanguage();
    void emptyBandsAndProgrammeSaySo();
    void progressPageHoldsEveryMeasurement();
};

void TestMeasurementReport::holdsTheMeasurementInTheLanguage()
{
    ResultsRecord record;
    fill(record);
    const MeasurementReport english = buildReport(request(record, English));
    QCOMPARE(english.title, QStringLiteral("Report of a measurement"));
    QCOMPARE(english.client, u"Client: Nováková Jana"_qs);
    QCOMPARE(english.birthDate, QStringLiteral("Birth date: 05.03.1975"));
    QCOMPARE(english.measurement, QStringLiteral("Measurement of: 10.03.2026 10:00:00"));
    QCOMPARE(english.findingsHeading, QStringLiteral("Findings from the limit of 80 %"));
    QCOMPARE(english.bands.size(), 4);
    // bands.at(2) is band 3: the bands are held in the order 1 to 4.
    QCOMPARE(english.bands.at(2).heading, QStringLiteral("Band 3: 100 - 999 Hz"));
    QCOMPARE(english.bands.at(2).findings.size(), 1); // 85 % reaches the limit, 40 % does not
    QVERIFY(english.bands.at(2).findings.at(0).contains(QStringLiteral("85")));
    QCOMPARE(english.programme.size(), 2);
    QVERIFY(english.programme.at(0).contains(QStringLiteral("7.83")));
    QCOMPARE(english.total, QStringLiteral("Total: 22 min"));
    QCOMPARE(english.pathogens, QStringList{QStringLiteral("700\t - \t800 Hz   Example")});

    const MeasurementReport czech = buildReport(request(record, Czech));
    QCOMPARE(czech.title, u"Zpráva o měření"_qs);
    QCOMPARE(czech.total, QStringLiteral("Celkem: 22 min"));
    QCOMPARE(czech.bands.at(2).findings, english.bands.at(2).findings); // the lines themselves are not translated
}

void TestMeasurementReport::emptyBandsAndProgrammeSaySo()
{
    ResultsRecord record;
    record.makeEmpty(46000.5);
    record.selection(1, 1) = 1;
    // After makeEmpty, nothing is above the limit and the output count is 0. So each band shows
    // the "No findings" placeholder, and the programme shows "No entries" and a total of 0.
    const MeasurementReport report = buildReport(request(record, English));
    for (const MeasurementReport::Band &band : report.bands)
        QCOMPARE(band.findings, QStringList{QStringLiteral("No findings")});
    QCOMPARE(report.programme, QStringList{QStringLiteral("No entries")});
    QCOMPARE(report.total, QStringLiteral("Total: 0 min"));
}

void TestMeasurementReport::progressPageHoldsEveryMeasurement()
{
    ResultsRecord record;
    fill(record);
    record.shiftFrom(record, ResultsRecord::MaxKept); // the measurement moves to slot 2
    // Slot 1 gets a date of its own for the new measurement. Its band 3 finding and its output
    // count are zeroed, so it has nothing above the limit and no minutes.
    record.date(1) = 46007.5;
    record.band(3, 1, 5, 2) = 0;
    record.out(1, ResultsRecord::OutCountRow, 1) = 0;
    const MeasurementReport report = buildReport(request(record, English));
    const MeasurementReport::ProgressPage &progress = report.progress;
    QCOMPARE(progress.heading, QStringLiteral("Progress"));
    QCOMPARE(progress.findingsHeading, QStringLiteral("Findings from the limit of 80 % per band"));
    QCOMPARE(progress.measurements.size(), 2);
    // Seven columns: the number, the second column (left unchecked below), the four bands, and the
    // minutes. Row 1 reads "1" under band 3 for the single 85 % finding, and 22 under minutes.
    QCOMPARE(progress.table.header.size(), 7); // no frequency is followed in the report
    // The bands by their ranges, in the main window's order.
    QCOMPARE(progress.table.header.mid(2, 4), (QStringList{u"Band 1–1000 kHz"_qs, u"Band 100–999 Hz"_qs,
                                                           u"Band 10.0–99.9 Hz"_qs, u"Band 0.00–9.99 Hz"_qs}));
    // The bands are named by their ranges from band 4 down to band 1, which matches the order of
    // the table header.
    QCOMPARE(progress.bandNames, (QStringList{u"1–1000 kHz"_qs, u"100–999 Hz"_qs, u"10.0–99.9 Hz"_qs, u"0.00–9.99 Hz"_qs}));
    QCOMPARE(progress.table.rows.size(), 2);
    // Newest first, as the lists run: the new one, then the measurement with the band 3 finding and
    // the 22 minutes.
    QCOMPARE(progress.table.rows.at(0), (QStringList{"1", progress.table.rows.at(0).at(1), "0", "0", "0", "0", "0"}));
    QCOMPARE(progress.table.rows.at(1).mid(2), (QStringList{"0", "1", "0", "0", "22"}));
    QCOMPARE(progress.table.rows.at(1).first(), QStringLiteral("2"));
    // The Czech names of the band ranges use a decimal comma.
    QCOMPARE(buildReport(request(record, Czech)).progress.bandNames.at(2), u"10,0–99,9 Hz"_qs);
    QCOMPARE(buildReport(request(record, Czech)).progress.heading, u"Vývoj"_qs);
}

QTEST_GUILESS_MAIN(TestMeasurementReport)
#include "tst_measurementreport.moc"
