// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/HandOverFiles.h"
#include "core/clients/ClientLoading.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;

using test::RecordPath;
using test::ResultsPath;
using test::sampleClient;

class TestClientLoading : public QObject
{
    Q_OBJECT

private slots:
    void repairNumbersMarkedResultsName_data();
    void repairNumbersMarkedResultsName();
    void repairLeavesOtherRecordsAlone();
    void refusesNamesThatLeaveTheirDirectory_data();
    void refusesNamesThatLeaveTheirDirectory();
    void handOverFilesAreOneLineInTheCodePage();
    void createsResultsFileOnlyWhenMissing();
};

// Each row flags one file as already present in the client data directory. The repair must skip
// that file's number whether the file is an .scp or a .DAT. For example, in "dat taken"
// 197503051.DAT exists, so number 1 is taken and 197503052 is written.
void TestClientLoading::repairNumbersMarkedResultsName_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first free") << QString() << "197503051";
    QTest::newRow("scp taken") << "197503051.scp" << "197503052";
    QTest::newRow("dat taken") << "197503051.DAT" << "197503052";
}

void TestClientLoading::repairNumbersMarkedResultsName()
{
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    test::TestEnvironment env;
    ClientRecord marked = sampleClient();
    marked.resultsBaseName = "19750305ErrorSoubAdrdat12345";
    env.putLines(RecordPath, clientRecordLines(marked));
    // The "first free" row has an empty name, so nothing is flagged and number 1 stays free.
    if (!existing.isEmpty())
        env.putFlag(Dirs::ClientData + "\\" + existing);

    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, RecordPath).ok());
    const QStringList lines = *env.files().readLines(RecordPath);
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines[14], expected);
    QCOMPARE(lines[0], QString("Nováková"));
}

// Records the repair cannot act on pass with ok() and are not rewritten. The first call finds no
// file, and the second finds a two-line record whose bytes must match before and after.
void TestClientLoading::repairLeavesOtherRecordsAlone()
{
    test::TestEnvironment env;
    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, RecordPath).ok()); // missing: left to the load
    env.putLines(RecordPath, QStringList{"Short", "Record"});
    const QByteArray before = env.get(RecordPath);
    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, RecordPath).ok());
    QCOMPARE(env.get(RecordPath), before);
}

// line11 and line15 are the record's base name and results base name. A row is accepted only when
// both stay inside their directory.
void TestClientLoading::refusesNamesThatLeaveTheirDirectory_data()
{
    QTest::addColumn<QString>("line11");
    QTest::addColumn<QString>("line15");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Nováková Jana 05031975" << "197503051" << true;
    QTest::newRow("results up") << "Nováková Jana 05031975" << "..\\..\\Windows\\x" << false;
    QTest::newRow("results absolute") << "Nováková Jana 05031975" << "C:\\x" << false;
    QTest::newRow("record parent") << ".." << "197503051" << false;
    QTest::newRow("record slash") << "a/b" << "197503051" << false;
}

void TestClientLoading::refusesNamesThatLeaveTheirDirectory()
{
    QFETCH(QString, line11);
    QFETCH(QString, line15);
    QFETCH(bool, accepted);
    test::TestEnvironment env;
    ClientRecord crafted = sampleClient();
    crafted.recordBaseName = line11;
    crafted.resultsBaseName = line15;
    env.putLines(RecordPath, clientRecordLines(crafted));
    const auto record = ClientLoading::readRecord(env.files(), RecordPath);
    QCOMPARE(bool(record), accepted);
    if (!accepted) {
        QCOMPARE(record.error().what, Problem::RecordUnsafeName);
        QCOMPARE(record.error().path, RecordPath);
    }
}

// publishLine needs the data directory to exist. It writes the whole value as a single line of
// code-page bytes ending in CR LF.
void TestClientLoading::handOverFilesAreOneLineInTheCodePage()
{
    test::TestEnvironment env;
    QVERIFY(env.files().makeDir(Dirs::Data).ok());
    QVERIFY(HandOverFiles::publishLine(env.settings(), env.waits, Setting::CurrentRecord, RecordPath));
    QCOMPARE(env.get(Setting::CurrentRecord.path),
             QByteArray("C:\\OrvexTherapy\\ODBZ5\\Nov\xe1kov\xe1 Jana 05031975.txt\r\n"));
    // The results path goes through publishResultsPath and comes out in the same one-line form.
    QVERIFY(ClientLoading::publishResultsPath(env.settings(), env.waits, "C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp"));
    QCOMPARE(env.get(Setting::CurrentResults.path), QByteArray("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp\r\n"));

    // A hand-over that cannot be written says so.
    test::TestEnvironment bare;
    QVERIFY(!HandOverFiles::publishLine(bare.settings(), bare.waits, Setting::CurrentRecord, RecordPath));
    QCOMPARE(bare.problems.errors.size(), 1);
    QCOMPARE(bare.problems.errors.first().what, Problem::FileUnwritable);
    QCOMPARE(bare.problems.errors.first().path, Setting::CurrentRecord.path);
}

// The first call finds no file and creates one of ResultsRecord::RecordSize bytes with no
// measurements. The second finds a file already there and leaves even the five-byte "short"
// content untouched, still reporting ok().
void TestClientLoading::createsResultsFileOnlyWhenMissing()
{
    test::TestEnvironment env;
    QVERIFY(env.files().makeDir(Dirs::Data).ok());
    QVERIFY(env.files().makeDir(Dirs::ClientData).ok());
    ResultsRecord record;
    QVERIFY(ClientLoading::createResultsFile(env.files(), env.waits, env.clock, ResultsPath, record).ok());
    QCOMPARE(env.files().size(ResultsPath), ResultsRecord::RecordSize);
    QCOMPARE(record.measurementCount(), 0);

    env.put(ResultsPath, "short");
    QVERIFY(ClientLoading::createResultsFile(env.files(), env.waits, env.clock, ResultsPath, record).ok());
    QCOMPARE(env.get(ResultsPath), QByteArray("short"));
}

QTEST_GUILESS_MAIN(TestClientLoading)
#include "tst_clientloading.moc"
