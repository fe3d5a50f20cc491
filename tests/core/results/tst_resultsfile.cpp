// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsFile.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using orvex::ResultsRecord;
namespace ResultsFile = orvex::ResultsFile;
using Found = orvex::ResultsFile::Found;

namespace {

// The path that pathFor builds from the base name "197503051". Every test here stores and reads
// the results file at this location in the test environment.
const QString ResultsPath = QStringLiteral("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp");

QByteArray recordBytes(const ResultsRecord &record)
{
    // Copies exactly RecordSize bytes of the record, so two records compare byte for byte over
    // their whole length.
    return QByteArray(record.bytes(), ResultsRecord::RecordSize);
}

// An empty record with one measurement that touches the first and last bytes of the file.
void fillSample(ResultsRecord &record)
{
    record.makeEmpty(46091.25);
    record.selection(1, 1) = 1;
    record.band(1, 1, 2, 2) = 37;
    record.out(1, 1, 1) = 528.0;
    // selection(1, 1) is byte 0 and date(70) fills the last eight bytes of the record. A read or
    // write that drops either end of the file therefore fails the comparisons.
    record.out(1, 201, 1) = 1;
    record.date(70) = 46000.5;
}

} // namespace

class TestResultsFile : public QObject
{
    Q_OBJECT

private slots:
    void pathOfABaseName();
    void roundTrip();
    void longerFileReadsTheFirstRecordAndIsCutByTheNextWrite();
    void shortFileIsDamagedAndKept_data();
    void shortFileIsDamagedAndKept();
    void missingFile();
};

void TestResultsFile::pathOfABaseName()
{
    QCOMPARE(ResultsFile::pathFor(QStringLiteral("197503051")), ResultsPath);
}

void TestResultsFile::roundTrip()
{
    orvex::test::TestEnvironment env;
    env.put(ResultsPath, QByteArray("old")); // the directory exists; the old content is replaced
    ResultsRecord written;
    fillSample(written);
    QVERIFY(ResultsFile::write(env.files(), ResultsPath, written).ok());
    // After the write the file holds exactly the record's bytes, so nothing of the three old bytes
    // is left.
    QCOMPARE(env.get(ResultsPath), recordBytes(written));

    ResultsRecord read;
    // read counts as successful when it returns no error; its value then says whether the file was
    // found and read.
    const auto result = ResultsFile::read(env.files(), ResultsPath, read);
    QVERIFY(result);
    QCOMPARE(*result, Found::Read);
    QCOMPARE(recordBytes(read), recordBytes(written));
}

void TestResultsFile::longerFileReadsTheFirstRecordAndIsCutByTheNextWrite()
{
    orvex::test::TestEnvironment env;
    ResultsRecord sample;
    fillSample(sample);
    env.put(ResultsPath, recordBytes(sample) + QByteArray(1000, '\x7F'));

    ResultsRecord record;
    // Only the first RecordSize bytes fill the record. The 1000 trailing bytes are ignored and the
    // read still reports Found::Read.
    QCOMPARE(*ResultsFile::read(env.files(), ResultsPath, record), Found::Read);
    QCOMPARE(recordBytes(record), recordBytes(sample));
    ResultsRecord fromMemory;
    // The overload that takes bytes already in memory follows the same rule as the one that reads
    // the file.
    QCOMPARE(*ResultsFile::read(env.get(ResultsPath), ResultsPath, fromMemory), Found::Read);
    QCOMPARE(recordBytes(fromMemory), recordBytes(sample));

    QVERIFY(ResultsFile::write(env.files(), ResultsPath, record).ok());
    // Writing the record back leaves a file of exactly RecordSize bytes, so the trailing bytes are
    // gone.
    QCOMPARE(env.get(ResultsPath), recordBytes(sample));
}

void TestResultsFile::shortFileIsDamagedAndKept_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("empty") << 0;
    QTest::newRow("1000 bytes") << 1000;
    // RecordSize - 1 is 2444127 bytes, the largest size that is still too short.
    QTest::newRow("one byte short") << int(ResultsRecord::RecordSize - 1);
}

void TestResultsFile::shortFileIsDamagedAndKept()
{
    QFETCH(int, size);

    orvex::test::TestEnvironment env;
    ResultsRecord stored;
    fillSample(stored);
    const QByteArray damaged = recordBytes(stored).left(size);
    env.put(ResultsPath, damaged);

    ResultsRecord record;
    // The record starts in a known empty state, so any write into it by a failed read shows in the
    // comparison.
    record.makeEmpty(1.0);
    const QByteArray before = recordBytes(record);
    const auto result = ResultsFile::read(env.files(), ResultsPath, record);

    QVERIFY(!result);
    QCOMPARE(result.error().what, orvex::Problem::ResultsDamaged);
    QCOMPARE(result.error().path, ResultsPath);
    // The detail gives the size found against the full size, e.g. "1000 B / 2444128 B" for the
    // 1000-byte row.
    QCOMPARE(result.error().detail, QStringLiteral("%1 B / 2444128 B").arg(size));
    QCOMPARE(recordBytes(record), before);
    // A short file is reported, not repaired: it keeps its damaged bytes.
    QCOMPARE(env.get(ResultsPath), damaged);

    // The same bytes from memory give the same answer.
    const auto fromMemory = ResultsFile::read(damaged, ResultsPath, record);
    QVERIFY(!fromMemory);
    QCOMPARE(fromMemory.error().detail, result.error().detail);
    QCOMPARE(recordBytes(record), before);
}

void TestResultsFile::missingFile()
{
    orvex::test::TestEnvironment env;
    ResultsRecord record;
    fillSample(record);
    const QByteArray before = recordBytes(record);

    // A missing file is not an error. read succeeds with Found::Missing, leaves the record as
    // filled and creates no file.
    QCOMPARE(*ResultsFile::read(env.files(), ResultsPath, record), Found::Missing);
    QCOMPARE(recordBytes(record), before);
    QVERIFY(!env.files().exists(ResultsPath));
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
