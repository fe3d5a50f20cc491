#include "core/files/HandOverFiles.h"
#include "core/clients/ClientLoading.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace orvex;

namespace {
const QString Record = "C:\\OrvexTherapy\\ODBZ5\\Nováková Jana 05031975.txt";

QStringList recordLines(const QString &line15, const QString &line11 = "Nováková Jana 05031975")
{
    QStringList lines(25);
    lines[0] = "Nováková";
    lines[1] = "Jana";
    lines[2] = "05.03.1975";
    lines[10] = line11;
    lines[12] = "Nováková Jana 1975";
    lines[13] = "FNovJ";
    lines[14] = line15;
    return lines;
}
} // namespace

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
    env.putLines(Record, recordLines("19750305ErrorSoubAdrdat12345"));
    if (!existing.isEmpty())
        env.putFlag(Dirs::ClientData + "\\" + existing);

    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, Record).ok());
    const QStringList lines = *env.files().readLines(Record);
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines[14], expected);
    QCOMPARE(lines[0], QString("Nováková"));
}

void TestClientLoading::repairLeavesOtherRecordsAlone()
{
    test::TestEnvironment env;
    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, Record).ok()); // missing: left to the load
    env.putLines(Record, QStringList{"Short", "Record"});
    const QByteArray before = env.get(Record);
    QVERIFY(ClientLoading::repairRecordFile(env.files(), env.waits, Record).ok());
    QCOMPARE(env.get(Record), before);
}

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
    env.putLines(Record, recordLines(line15, line11));
    const auto record = ClientLoading::readRecord(env.files(), Record);
    QCOMPARE(bool(record), accepted);
    if (!accepted) {
        QCOMPARE(record.error().what, Problem::RecordUnsafeName);
        QCOMPARE(record.error().path, Record);
    }
}

void TestClientLoading::handOverFilesAreOneLineInTheCodePage()
{
    test::TestEnvironment env;
    QVERIFY(env.files().makeDir(Dirs::Data).ok());
    QVERIFY(HandOverFiles::publishLine(env.settings(), env.waits, Setting::CurrentRecord, Record));
    QCOMPARE(env.get(Setting::CurrentRecord.path),
             QByteArray("C:\\OrvexTherapy\\ODBZ5\\Nov\xe1kov\xe1 Jana 05031975.txt\r\n"));
    QVERIFY(ClientLoading::publishResultsPath(env.settings(), env.waits, "C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp"));
    QCOMPARE(env.get(Setting::CurrentResults.path), QByteArray("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp\r\n"));

    // A hand-over that cannot be written says so.
    test::TestEnvironment bare;
    QVERIFY(!HandOverFiles::publishLine(bare.settings(), bare.waits, Setting::CurrentRecord, Record));
    QCOMPARE(bare.problems.errors.size(), 1);
    QCOMPARE(bare.problems.errors.first().what, Problem::FileUnwritable);
    QCOMPARE(bare.problems.errors.first().path, Setting::CurrentRecord.path);
}

void TestClientLoading::createsResultsFileOnlyWhenMissing()
{
    test::TestEnvironment env;
    QVERIFY(env.files().makeDir(Dirs::Data).ok());
    QVERIFY(env.files().makeDir(Dirs::ClientData).ok());
    const QString path = ResultsFile::pathFor("197503051");
    ResultsRecord record;
    QVERIFY(ClientLoading::createResultsFile(env.files(), env.waits, env.clock, path, record).ok());
    QCOMPARE(env.files().size(path), ResultsRecord::RecordSize);
    QCOMPARE(record.measurementCount(), 0);

    env.put(path, "short");
    QVERIFY(ClientLoading::createResultsFile(env.files(), env.waits, env.clock, path, record).ok());
    QCOMPARE(env.get(path), QByteArray("short"));
}

QTEST_GUILESS_MAIN(TestClientLoading)
#include "tst_clientloading.moc"
