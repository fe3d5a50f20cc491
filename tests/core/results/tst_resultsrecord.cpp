// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsRecord.h"

#include <QtTest>
#include <cstring>

using orvex::ResultsRecord;

namespace {

// Copies length bytes from offset in the record's raw storage; the tests use it to check where
// each accessor writes.
QByteArray bytesAt(const ResultsRecord &record, qint64 offset, int length)
{
    return QByteArray(record.bytes() + offset, length);
}

// Markers that tell the slots of a record apart: first and last element of every field of the slot.
void markSlot(ResultsRecord &record, int slot, int base)
{
    // Each band mark is base + slot × 10 + b for the first element and 5 more for the last. For
    // example, base 100, slot 70 and band 5 give 805 and 810, which fit in quint16.
    for (int b = 1; b <= 5; ++b) {
        record.band(b, slot, 1, 1) = quint16(base + slot * 10 + b);
        record.band(b, slot, 1002, 3) = quint16(base + slot * 10 + b + 5);
    }
    // The out and date marks add 0.25, 0.5 and 0.75 to base + slot, so each field of a slot has
    // its own value.
    record.out(slot, 1, 1) = base + slot + 0.25;
    record.out(slot, 202, 3) = base + slot + 0.5;
    record.date(slot) = base + slot + 0.75;
}

bool slotHasMarks(const ResultsRecord &record, int slot, int base, int markedSlot)
{
    // Checks that slot holds the marks written for markedSlot. This lets a test tell a slot that
    // kept its own marks from one that received another slot's.
    for (int b = 1; b <= 5; ++b) {
        if (record.band(b, slot, 1, 1) != quint16(base + markedSlot * 10 + b)
            || record.band(b, slot, 1002, 3) != quint16(base + markedSlot * 10 + b + 5))
            return false;
    }
    return record.out(slot, 1, 1) == base + markedSlot + 0.25 && record.out(slot, 202, 3) == base + markedSlot + 0.5
        && record.date(slot) == base + markedSlot + 0.75;
}

} // namespace

class TestResultsRecord : public QObject
{
    Q_OBJECT

private slots:
    void selectionBytesAtTheStart();
    void bandOffsets_data();
    void bandOffsets();
    void outputListsPaddingAndDates();
    void emptyRecord_data();
    void emptyRecord();
    void shift_data();
    void shift();
    void selectedSlot_data();
    void selectedSlot();
    void copyIsWholeAndIndependent();
};

void TestResultsRecord::selectionBytesAtTheStart()
{
    ResultsRecord record;
    int value = 1;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j)
            record.selection(i, j) = quint8(value++);
    }
    // The six selection bytes lie in row order, selection(1, 1) to selection(2, 3), at offsets 0
    // to 5.
    QCOMPARE(bytesAt(record, 0, 6), QByteArray("\x01\x02\x03\x04\x05\x06"));
    // The writes stop at byte 5; bytes 6 and 7 keep the zero a new record starts with.
    QCOMPARE(bytesAt(record, 6, 2), QByteArray(2, '\0'));
}

void TestResultsRecord::bandOffsets_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<qint64>("first"); // [1][1][1]
    QTest::addColumn<qint64>("last");  // [70][1002][3]: first + 69*6012 + 1001*6 + 2*2

    // Each band holds 70 × 1002 × 3 quint16 values, which is 420840 bytes. Band 1 starts at 6,
    // after the selection bytes, and each next band starts 420840 bytes later: 6 + 420840 =
    // 420846.
    QTest::newRow("VHL1") << 1 << qint64(6) << qint64(420844);
    QTest::newRow("VHL2") << 2 << qint64(420846) << qint64(841684);
    QTest::newRow("VHL3") << 3 << qint64(841686) << qint64(1262524);
    QTest::newRow("VHL4") << 4 << qint64(1262526) << qint64(1683364);
    QTest::newRow("VHL5") << 5 << qint64(1683366) << qint64(2104204);
}

void TestResultsRecord::bandOffsets()
{
    QFETCH(int, band);
    QFETCH(qint64, first);
    QFETCH(qint64, last);

    ResultsRecord record;
    // Values are stored little-endian, so 0xA1B2 appears as B2 A1.
    record.band(band, 1, 1, 1) = 0xA1B2;
    record.band(band, 70, 1002, 3) = 0xC3D4;
    record.band(band, 2, 3, 2) = 0x0102; // [2][3][2]: first + 6012 + 12 + 2

    QCOMPARE(bytesAt(record, first, 2), QByteArray("\xB2\xA1"));
    QCOMPARE(bytesAt(record, last, 2), QByteArray("\xD4\xC3"));
    // 6026 is 6012 for one slot, plus 12 for two rows of six bytes, plus 2 for one element.
    QCOMPARE(bytesAt(record, first + 6026, 2), QByteArray("\x02\x01"));
    // The two bytes on either side of the band stay zero, so neither write spills out of it.
    QCOMPARE(bytesAt(record, first - 2, 2), QByteArray(2, '\0'));
    QCOMPARE(bytesAt(record, last + 2, 2), QByteArray(2, '\0'));
}

void TestResultsRecord::outputListsPaddingAndDates()
{
    ResultsRecord record;
    // Filling the last element of every band shows that the two bytes after band 5, at 2104206 =
    // 1683366 + 420840, are padding that stays zero.
    for (int b = 1; b <= 5; ++b)
        record.band(b, 70, 1002, 3) = 0xFFFF;
    record.out(1, 1, 1) = 1.5;       // 00 00 00 00 00 00 F8 3F
    record.out(70, 202, 3) = -2.0;   // 00 .. 00 C0
    record.date(1) = 0.5;            // 00 .. E0 3F
    record.date(70) = 46091.5;       // 00 00 00 00 70 81 E6 40

    QCOMPARE(bytesAt(record, 2104206, 2), QByteArray(2, '\0'));
    // The output doubles start at 2104208, with 202 × 3 per slot: 4848 bytes per slot and 24 per
    // row.
    QCOMPARE(bytesAt(record, 2104208, 8), QByteArray("\0\0\0\0\0\0\xF8\x3F", 8));
    QCOMPARE(bytesAt(record, 2104208 + 69 * 4848 + 201 * 24 + 2 * 8, 8), QByteArray("\0\0\0\0\0\0\0\xC0", 8));
    // The dates follow at 2443568 = 2104208 + 70 × 4848, one double per slot.
    QCOMPARE(bytesAt(record, 2443568, 8), QByteArray("\0\0\0\0\0\0\xE0\x3F", 8));
    QCOMPARE(bytesAt(record, 2443568 + 69 * 8, 8), QByteArray("\0\0\0\0\x70\x81\xE6\x40", 8));
    // The seventy dates end the record, so RecordSize is 2444128.
    QCOMPARE(2443568 + 70 * 8, ResultsRecord::RecordSize);
}

void TestResultsRecord::emptyRecord_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");

    // Element 1 of each row holds a code. Band 1 counts from 0, bands 2 and 3 from 100 over 900
    // rows, band 4 from 1 and band 5 from 1001; unused rows hold 0.
    QTest::newRow("band 1 first") << 1 << 1 << 0;
    QTest::newRow("band 1 second") << 1 << 2 << 1;
    QTest::newRow("band 1 last") << 1 << 1000 << 999;
    QTest::newRow("band 2 first") << 2 << 1 << 100;
    QTest::newRow("band 2 last") << 2 << 900 << 999;
    QTest::newRow("band 2 unused") << 2 << 901 << 0;
    QTest::newRow("band 3 first") << 3 << 1 << 100;
    QTest::newRow("band 3 last") << 3 << 900 << 999;
    QTest::newRow("band 3 unused") << 3 << 1000 << 0;
    QTest::newRow("band 4 first") << 4 << 1 << 1;
    QTest::newRow("band 4 last") << 4 << 1000 << 1000;
    QTest::newRow("band 5 first") << 5 << 1 << 1001;
    QTest::newRow("band 5 last") << 5 << 1000 << 2000;
    QTest::newRow("band 5 row 1002") << 5 << 1002 << 0;
}

void TestResultsRecord::emptyRecord()
{
    QFETCH(int, band);
    QFETCH(int, row);
    QFETCH(int, code);

    ResultsRecord record;
    // Filling with 0x5A shows that makeEmpty sets every value checked below itself, rather than
    // relying on zeroed storage.
    std::memset(record.bytes(), 0x5A, ResultsRecord::RecordSize); // whatever was there before
    const double now = 46091.4375;
    record.makeEmpty(now);

    // selection(1, 1) holds the measurement count, 0, and selection(1, 2) holds the selected slot,
    // 1.
    QCOMPARE(bytesAt(record, 0, 6), QByteArray("\x00\x01\x00\x00\x00\x00", 6));
    QCOMPARE(record.measurementCount(), 0);
    QCOMPARE(record.selectedSlot(), 1);
    QCOMPARE(bytesAt(record, 2104206, 2), QByteArray(2, '\0'));
    const int counts[] = {1000, 900, 900, 1000, 1000};
    for (int slot = 1; slot <= 70; ++slot) {
        QCOMPARE(record.band(band, slot, row, 1), quint16(code));
        QCOMPARE(record.band(band, slot, row, 2), quint16(0));
        QCOMPARE(record.band(band, slot, row, 3), quint16(0));
        // Row 1001 holds the band's row count in slot 1 only; every other slot has 0 there.
        QCOMPARE(record.band(band, slot, 1001, 1), quint16(slot == 1 ? counts[band - 1] : 0));
        QCOMPARE(record.band(band, slot, 1002, 1), quint16(0));
        QCOMPARE(record.out(slot, 1, 1), 0.0);
        QCOMPARE(record.out(slot, 201, 1), 0.0);
        QCOMPARE(record.date(slot), now);
    }
}

void TestResultsRecord::shift_data()
{
    QTest::addColumn<int>("storedN");
    QTest::addColumn<int>("maxKept");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("newN");
    QTest::addColumn<bool>("inPlace"); // read copy and target are the same record

    QTest::newRow("first scan") << 0 << 30 << 0 << 1 << false;
    // In each row, slots 2 to moved + 1 receive read's slots 1 to moved. newN is the lesser of
    // storedN + 1 and maxKept held to 1 to 69; for example, 40 and 30 give min(41, 30) = 30.
    QTest::newRow("below the maximum") << 5 << 30 << 5 << 6 << false;
    QTest::newRow("reaches the maximum") << 29 << 30 << 29 << 30 << false;
    // The 31st scan: the oldest moves to slot 31, out of view.
    QTest::newRow("at the maximum") << 30 << 30 << 30 << 30 << false;
    QTest::newRow("above a lowered maximum") << 40 << 30 << 40 << 30 << false;
    QTest::newRow("maximum 0 counts as 1") << 5 << 0 << 5 << 1 << false;
    QTest::newRow("maximum 200 counts as 69") << 68 << 200 << 68 << 69 << false;
    QTest::newRow("69 stay 69 under maximum 200") << 69 << 200 << 69 << 69 << false;
    // moved is capped at 69 so nothing lands past slot 70; storedN 200 moves 69 slots.
    QTest::newRow("damaged N stays within 70 slots") << 200 << 30 << 69 << 30 << false;
    // Here target and read are the same record, so the move overlaps itself, yet the slots must
    // still come out shifted by one.
    QTest::newRow("in place") << 7 << 30 << 7 << 8 << true;
}

void TestResultsRecord::shift()
{
    QFETCH(int, storedN);
    QFETCH(int, maxKept);
    QFETCH(int, moved);
    QFETCH(int, newN);
    QFETCH(bool, inPlace);

    constexpr int readBase = 100;
    constexpr int ownBase = 5000;
    ResultsRecord read;
    ResultsRecord other;
    // target is either read itself or a record with its own marks, so the checks can tell which
    // record each slot came from.
    ResultsRecord &target = inPlace ? read : other;
    for (int slot = 1; slot <= 70; ++slot) {
        markSlot(read, slot, readBase);
        if (!inPlace)
            markSlot(other, slot, ownBase);
    }
    const int targetBase = inPlace ? readBase : ownBase;
    read.selection(1, 1) = quint8(storedN);
    read.selection(1, 2) = 4;
    read.selection(1, 3) = 3;
    target.selection(1, 2) = 4;
    target.selection(1, 3) = 3;

    target.shiftFrom(read, maxKept);

    QCOMPARE(int(target.selection(1, 1)), newN);
    // shiftFrom sets the selected slot to 1 and leaves selection(1, 3) as it was.
    QCOMPARE(int(target.selection(1, 2)), 1);
    QCOMPARE(int(target.selection(1, 3)), 3);
    QVERIFY(slotHasMarks(target, 1, targetBase, 1)); // replaced by the new measurement afterwards
    for (int slot = 2; slot <= moved + 1; ++slot)
        QVERIFY2(slotHasMarks(target, slot, readBase, slot - 1), qPrintable(QString::number(slot)));
    // Slots beyond the moved range keep target's own marks.
    for (int slot = moved + 2; slot <= 70; ++slot)
        QVERIFY2(slotHasMarks(target, slot, targetBase, slot), qPrintable(QString::number(slot)));
}

void TestResultsRecord::selectedSlot_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("slot");

    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    // The selected slot is taken as stored whenever it lies from 1 to 70, even past the count of
    // 3. 0 and any value above 70 give slot 1.
    QTest::newRow("beyond N but within 70") << 45 << 45;
    QTest::newRow("70") << 70 << 70;
    QTest::newRow("71") << 71 << 1;
    QTest::newRow("255") << 255 << 1;
}

void TestResultsRecord::selectedSlot()
{
    QFETCH(int, byte);
    QFETCH(int, slot);

    ResultsRecord record;
    record.selection(1, 1) = 3;
    record.selection(1, 2) = quint8(byte);
    QCOMPARE(record.selectedSlot(), slot);
}

void TestResultsRecord::copyIsWholeAndIndependent()
{
    ResultsRecord original;
    original.makeEmpty(46091.0);
    original.selection(1, 1) = 1;
    // band(5, 70, 1002, 3) is the last band value and selection(1, 1) the first byte, so both ends
    // of the band area differ from a plain empty record.
    original.band(5, 70, 1002, 3) = 7;
    ResultsRecord copy;
    copy.copyFrom(original);
    QCOMPARE(bytesAt(copy, 0, int(ResultsRecord::RecordSize)),
             bytesAt(original, 0, int(ResultsRecord::RecordSize)));

    copy.date(1) = 1.0;
    // The copy has its own storage: changing its date leaves the original's date as it was.
    QCOMPARE(original.date(1), 46091.0);
}

QTEST_APPLESS_MAIN(TestResultsRecord)
#include "tst_resultsrecord.moc"
