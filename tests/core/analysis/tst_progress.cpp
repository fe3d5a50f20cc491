// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/Progress.h"
#include "core/results/ResultsRecord.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace orvex;
using Record = ResultsRecord;

namespace {

// A day count with a quarter day as its time; the last slot, the oldest, gets exactly this day and
// each newer slot a week later.
constexpr double FirstDay = 46000.25;
// Findings count from this percent up.
constexpr int Limit = 80;

// A client with `count` measurements, one a week, the newest in slot 1; no findings, no output.
void prepare(Record &record, int count)
{
    record.makeEmpty(FirstDay);
    // The measurement count is a single byte, so the damaged counts below stay within 255.
    record.selection(1, 1) = quint8(count);
    for (int slot = 1; slot <= Record::Slots; ++slot) {
        record.writeStandardCodes(slot);
        // Slot 1 is the newest: with the seventy slots it gets FirstDay + 7 × 69.
        record.date(slot) = FirstDay + 7 * (Record::Slots - slot);
    }
}

void setOutput(Record &record, int slot, const QList<double> &minutes)
{
    // Row r gets the frequency 100·r, 90 percent and the given minutes, and the number of rows
    // goes in column 1 of OutCountRow.
    for (int row = 1; row <= minutes.size(); ++row) {
        record.out(slot, row, 1) = 100.0 * row;
        record.out(slot, row, 2) = 90;
        record.out(slot, row, 3) = minutes.at(row - 1);
    }
    record.out(slot, Record::OutCountRow, 1) = double(minutes.size());
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void noMeasurement();
    void measurementWithoutFindings();
    void oneMeasurement();
    void seventyMeasurements();
    void damagedCounts_data();
    void damagedCounts();
    void damagedDates_data();
    void damagedDates();
    void strengthOfAFrequency();
    void typedFrequencies_data();
    void typedFrequencies();
    void frequencyTexts_data();
    void frequencyTexts();
};

void TestProgress::noMeasurement()
{
    Record record;
    prepare(record, 0);
    QVERIFY(Progress::measurements(record, Limit).isEmpty());
    // With no measurement there is neither a list nor any strength for a frequency.
    QVERIFY(Progress::strengths(record, Progress::fromCode(3, 150)).isEmpty());
}

void TestProgress::measurementWithoutFindings()
{
    Record record;
    prepare(record, 1);
    const QList<Progress::Measurement> list = Progress::measurements(record, Limit);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().findings, (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(list.first().entries, 0);
    QCOMPARE(list.first().minutes, 0);
}

// A finding exactly at the limit counts, one a step below does not; band 5 is never counted.
void TestProgress::oneMeasurement()
{
    Record record;
    prepare(record, 1);
    record.band(1, 1, 10, 2) = Limit;
    record.band(1, 1, 11, 2) = Limit - 1;
    record.band(2, 1, 900, 2) = 95;
    record.band(3, 1, 1, 2) = Limit + 1;
    record.band(3, 1, 2, 2) = 90;
    record.band(4, 1, 1000, 2) = 95;
    record.band(5, 1, 5, 2) = 95;
    // Three output rows of 5, 7.9 and 10 minutes give 3 entries and 22 minutes, not the 23 that
    // rounding either each value or the sum would give.
    setOutput(record, 1, {5, 7.9, 10});
    const QList<Progress::Measurement> list = Progress::measurements(record, Limit);
    QCOMPARE(list.size(), 1);
    const Progress::Measurement &m = list.first();
    QCOMPARE(m.slot, 1);
    QCOMPARE(m.date, std::optional<double>(FirstDay + 7 * 69));
    QCOMPARE(m.findings, (std::array<int, 4>{1, 1, 2, 1}));
    QCOMPARE(m.entries, 3);
    QCOMPARE(m.minutes, 22); // whole minutes, as the lists add them
}

void TestProgress::seventyMeasurements()
{
    Record record;
    prepare(record, Record::Slots);
    for (int slot = 1; slot <= Record::Slots; ++slot) {
        // Slot s gets s findings in band 4 and s % 4 output rows of 5 minutes each.
        for (int row = 1; row <= slot; ++row)
            record.band(4, slot, row, 2) = 90;
        setOutput(record, slot, QList<double>(slot % 4, 5));
    }
    const QList<Progress::Measurement> list = Progress::measurements(record, Limit);
    QCOMPARE(list.size(), Record::Slots);
    for (int i = 0; i < Record::Slots; ++i) {
        const int slot = Record::Slots - i; // oldest first
        QCOMPARE(list.at(i).slot, slot);
        // Dates climb by a week from FirstDay, since the oldest slot comes first.
        QCOMPARE(list.at(i).date, std::optional<double>(FirstDay + 7 * i));
        QCOMPARE(list.at(i).findings[3], slot);
        QCOMPARE(list.at(i).minutes, 5 * (slot % 4));
    }
}

void TestProgress::damagedCounts_data()
{
    QTest::addColumn<int>("measurementCount");
    QTest::addColumn<int>("bandCount");    // row 1001 of band 2, slot 1
    QTest::addColumn<double>("outputCount");
    QTest::addColumn<int>("measurements");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("band2Findings");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A measurement count past the 70 slots is held to 70.
    QTest::newRow("measurement count 71") << 71 << 900 << 2.0 << 70 << 2 << 1;
    QTest::newRow("measurement count 255") << 255 << 900 << 2.0 << 70 << 2 << 1;
    // A band count past the rows lets the read run through row 1000, so both findings count; a
    // count of 900 stops before row 1000.
    QTest::newRow("band count beyond the rows") << 3 << 65535 << 2.0 << 3 << 2 << 2;
    QTest::newRow("output count 201 held to the 200 rows") << 3 << 900 << 201.0 << 3 << 200 << 1;
    // An output count below zero, a NaN or a huge value counts as no rows, while 201 is held to
    // the 200 rows.
    QTest::newRow("output count negative") << 3 << 900 << -5.0 << 3 << 0 << 1;
    QTest::newRow("output count no number") << 3 << 900 << nan << 3 << 0 << 1;
    QTest::newRow("output count huge") << 3 << 900 << 1e300 << 3 << 0 << 1;
}

// A count field out of range neither crashes nor reads beyond the record.
void TestProgress::damagedCounts()
{
    QFETCH(int, measurementCount);
    QFETCH(int, bandCount);
    QFETCH(double, outputCount);
    Record record;
    prepare(record, 0);
    record.selection(1, 1) = quint8(measurementCount);
    record.band(2, 1, Record::CountRow, 1) = quint16(bandCount);
    record.band(2, 1, 900, 2) = 90;
    record.band(2, 1, 1000, 2) = 90; // beyond band 2's 900 rows: read only when the count says so
    setOutput(record, 1, {1, 1});
    record.out(1, Record::OutCountRow, 1) = outputCount;
    const QList<Progress::Measurement> list = Progress::measurements(record, Limit);
    QTEST(int(list.size()), "measurements");
    // list.last() is slot 1, the newest, where the damaged counts were written.
    QTEST(list.last().entries, "entries");
    QTEST(list.last().findings[1], "band2Findings");
}

void TestProgress::damagedDates_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("known");
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    // Stored dates are day counts from 30 December 1899, so 0 is a known day, while negative,
    // infinite or NaN values and values past the year 9999 give no date.
    QTest::newRow("before the calendar") << -1.0 << false;
    QTest::newRow("beyond the year 9999") << 1e300 << false;
    QTest::newRow("30 December 1899") << 0.0 << true;
    QTest::newRow("a day in 2026") << 46091.5 << true;
}

void TestProgress::damagedDates()
{
    QFETCH(double, stored);
    Record record;
    prepare(record, 1);
    record.date(1) = stored;
    QTEST(Progress::measurements(record, Limit).first().date.has_value(), "known");
    // Both lists leave the date empty in the same cases.
    QTEST(Progress::strengths(record, Progress::fromCode(1, 1)).first().date.has_value(), "known");
}

void TestProgress::strengthOfAFrequency()
{
    Record record;
    prepare(record, 3);
    // Band 3 codes are whole hertz, starting at 100 for row 1, so code 150 is row 51.
    const Progress::Frequency hz150 = Progress::fromCode(3, 150);
    QCOMPARE(hz150.row, 51);
    record.band(3, 1, 51, 2) = 40;
    record.band(3, 2, 51, 2) = 70;
    record.band(3, 3, 51, 2) = 95;
    record.band(3, 4, 51, 2) = 33; // beyond the stored measurements
    const QList<Progress::Strength> list = Progress::strengths(record, hz150);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).slot, 3);
    QCOMPARE(list.at(0).percent, 95);
    QCOMPARE(list.at(1).percent, 70);
    QCOMPARE(list.at(2).percent, 40);
    QCOMPARE(list.at(2).date, std::optional<double>(FirstDay + 7 * 69));
}

void TestProgress::typedFrequencies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("band"); // 0: no frequency of the bands
    QTest::addColumn<int>("row");
    QTest::newRow("0 Hz") << "0" << 1 << 1;
    // Band 1 steps by 0.01 Hz from 0 Hz at row 1, so 7.83 Hz is row 784; a decimal comma, blanks
    // and the unit are accepted.
    QTest::newRow("7.83 Hz") << "7.83" << 1 << 784;
    QTest::newRow("decimal comma and unit") << " 7,83 Hz " << 1 << 784;
    QTest::newRow("9.99 Hz last of band 1") << "9.99" << 1 << 1000;
    // Band 2 steps by 0.1 Hz from 10 Hz, so 99.9 Hz is row 900.
    QTest::newRow("10 Hz") << "10" << 2 << 1;
    QTest::newRow("99.9 Hz") << "99.9" << 2 << 900;
    // Band 3 steps by 1 Hz from 100 Hz, here typed with a lower-case unit; 999 Hz is row 900.
    QTest::newRow("100 Hz") << "100 hz" << 3 << 1;
    QTest::newRow("999 Hz") << "999" << 3 << 900;
    // Band 4 counts whole kilohertz, row n being n kHz; hertz from 1000 up and a bare "k" both
    // lead there.
    QTest::newRow("1000 Hz is 1 kHz") << "1000" << 4 << 1;
    QTest::newRow("150 kHz") << "150 kHz" << 4 << 150;
    QTest::newRow("150k") << "150k" << 4 << 150;
    QTest::newRow("1000 kHz") << "1000 kHz" << 4 << 1000;
    // Each band ends half a step above its highest row: a row exactly on the edge and one either side.
    QTest::newRow("just under 9.995 Hz") << "9.99499" << 1 << 1000;
    QTest::newRow("9.995 Hz rounds into band 2") << "9.995" << 2 << 1;
    QTest::newRow("just over 9.995 Hz") << "9.99501" << 2 << 1;
    QTest::newRow("just under 99.95 Hz") << "99.9499" << 2 << 900;
    QTest::newRow("99.95 Hz rounds into band 3") << "99.95" << 3 << 1;
    QTest::newRow("just over 99.95 Hz") << "99.9501" << 3 << 1;
    QTest::newRow("just under 999.5 Hz") << "999.499" << 3 << 900;
    QTest::newRow("999.5 Hz rounds into band 4") << "999.5" << 4 << 1;
    QTest::newRow("just over 999.5 Hz") << "999.501" << 4 << 1;
    QTest::newRow("just under 1000.5 kHz") << "1000.499k" << 4 << 1000;
    QTest::newRow("1000.5 kHz beyond the bands") << "1000.5k" << 0 << 0;
    QTest::newRow("just over 1000.5 kHz") << "1000.501k" << 0 << 0;
    // Within a band, a row ends half a step above it too.
    QTest::newRow("just under 0.005 Hz") << "0.00499" << 1 << 1;
    QTest::newRow("0.005 Hz rounds up a row") << "0.005" << 1 << 2;
    // Negative values, text, an empty string and two numbers give no frequency.
    QTest::newRow("negative") << "-1" << 0 << 0;
    QTest::newRow("no number") << "abc" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("two numbers") << "7 8" << 0 << 0;
}

void TestProgress::typedFrequencies()
{
    QFETCH(QString, typed);
    QFETCH(int, band);
    QFETCH(int, row);
    const std::optional<Progress::Frequency> frequency = Progress::parse(typed);
    QCOMPARE(frequency.has_value(), band != 0);
    if (frequency)
        QCOMPARE(*frequency, (Progress::Frequency{band, row}));
}

void TestProgress::frequencyTexts_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("hz");
    QTest::newRow("band 1") << 1 << 783 << "7.83 Hz" << 7.83;
    QTest::newRow("band 2") << 2 << 455 << "45.5 Hz" << 45.5;
    QTest::newRow("band 3") << 3 << 150 << "150 Hz" << 150.0;
    QTest::newRow("band 4") << 4 << 120 << "120 kHz" << 120000.0;
}

// A finding or an output entry finds its way back to the same band row.
void TestProgress::frequencyTexts()
{
    QFETCH(int, band);
    QFETCH(int, code);
    // Codes are hundredths of a hertz in band 1, tenths in band 2, hertz in band 3 and kilohertz
    // in band 4, as the rows above show.
    const Progress::Frequency frequency = Progress::fromCode(band, code);
    QTEST(frequency.text(), "text");
    QTEST(frequency.hz(), "hz");
    // locate turns the hertz value back into the same band and row.
    QCOMPARE(Progress::locate(frequency.hz()), std::optional(frequency));
}

QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
