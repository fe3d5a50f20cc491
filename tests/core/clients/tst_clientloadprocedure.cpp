// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientLoadProcedure.h"
#include "core/clients/ClientLoading.h"
#include "core/clients/CurrentClient.h"
#include "core/text/DateTimeValue.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Keeps everything the load reports, in order where the order matters.
class RecordingObserver final : public ClientLoadObserver
{
public:
    // Each override only records the call, so the tests can compare counts and lists afterwards.
    // trace is discarded and never checked.
    void step(const QString &name) override { steps << name; }
    void stepDone() override { ++stepsDone; }
    void quietStep(const QString &name) override { quietSteps << name; }
    void notice(const QString &text) override { notices << text; }
    void trace(const QString &) override {}
    void problem(const Error &error) override { problems << error; }
    void recordMissing() override { ++recordsMissing; }
    void loadStarts() override { ++starts; }
    // Only the surname of a shown record is kept, and sensitivities are kept as (position, animal)
    // pairs in call order.
    void showRecord(const ClientRecord &record) override { shownSurnames << record.surname; }
    void showSensitivity(int position, bool animal) override { sensitivities << std::pair(position, animal); }
    void showMeasurements() override { ++measurementsShown; }

    QStringList steps;
    int stepsDone = 0;
    QStringList quietSteps;
    QStringList notices;
    QList<Error> problems;
    int recordsMissing = 0;
    int starts = 0;
    QStringList shownSurnames;
    QList<std::pair<int, bool>> sensitivities;
    int measurementsShown = 0;
};

// A data directory with the sample client registered and chosen, and another client current
// before it, so that what the load leaves of the one before shows.
struct Load
{
    // The previously current client is adopted with results base 198001011 before RecordPath is
    // chosen. The last-export, frequency-edit and like-last files are left in place so that the
    // tests can see the load remove them.
    Load()
    {
        registerSampleClient(env);
        require(env.files().makeDir(Dirs::ClientData));
        client.adopt(LoadedClient{ResultsFile::pathFor(QStringLiteral("198001011")), QStringLiteral("198001011"),
                                  {}, {}, {}, true});
        client.chooseRecord(RecordPath);
        env.putLines(Setting::LastExport.path, {QStringLiteral("C:\\export\\old.txt")});
        env.putFlag(Setting::FrequencyEdit.path);
        env.putFlag(Setting::LikeLast.path);
    }

    // Each call builds a fresh procedure over the same services, client and observer. The
    // observer's lists and counts therefore accumulate across runs, which
    // animalSwitchFollowsTheRecord relies on.
    ClientLoadOutcome run()
    {
        return ClientLoadProcedure(env.context().services(), client, observer).run();
    }

    // The clock's current time in the DateTimeValue form that results records store their dates
    // in.
    double now() const { return DateTimeValue::fromDateTime(env.clock.now()); }

    // QVERIFY2 prints the path of any state file still present.
    void verifyStateFilesRemoved() const
    {
        for (const SettingFile &gone : {Setting::LastExport, Setting::FrequencyEdit, Setting::LikeLast})
            QVERIFY2(!env.files().exists(gone.path), qPrintable(gone.path));
    }

    DataDirectory env;
    CurrentClient client;
    RecordingObserver observer;
};

// The hand-over line expected for RecordPath, as code-page bytes ending in CR LF.
const QByteArray RecordLine = "C:\\OrvexTherapy\\ODBZ5\\Nov\xe1kov\xe1 Jana 05031975.txt\r\n";

} // namespace

class TestClientLoadProcedure : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheClientAndSelectsItsNewestMeasurement();
    void damagedRecordEndsTheCurrentClient_data();
    void damagedRecordEndsTheCurrentClient();
    void missingRecordEndsTheCurrentClient();
    void missingResultsFileIsCreatedEmpty();
    void noResultsPathCreatesNothing();
    void nothingChosenLoadsNothing();
    void animalIsMeasuredLower_data();
    void animalIsMeasuredLower();
    void animalSwitchFollowsTheRecord();
};

// Both selection entries start at 2. After the load, selection(1, 2) is 1 both in the client and
// in the file written back. The band value 77 survives the round trip unchanged.
void TestClientLoadProcedure::loadsTheClientAndSelectsItsNewestMeasurement()
{
    Load load;
    ResultsRecord stored;
    stored.makeEmpty(load.now());
    stored.selection(1, 1) = 2;
    stored.selection(1, 2) = 2;
    stored.band(3, 2, 5, 2) = 77;
    QVERIFY(ResultsFile::write(load.env.files(), ResultsPath, stored).ok());

    QCOMPARE(load.run(), ClientLoadOutcome::Scannable);

    QCOMPARE(load.client.recordPath(), RecordPath);
    QCOMPARE(load.client.resultsPath(), ResultsPath);
    QCOMPARE(load.client.resultsBaseName(), QStringLiteral("197503051"));
    QCOMPARE(load.client.exportPrefix(), QStringLiteral("FNovJ"));
    QVERIFY(load.client.isPerson());
    QCOMPARE(load.client.resultsRecord().band(3, 2, 5, 2), quint16(77));
    QCOMPARE(load.client.resultsRecord().selection(1, 2), quint8(1));
    ResultsRecord written;
    QCOMPARE(*ResultsFile::read(load.env.files(), ResultsPath, written), ResultsFile::Found::Read);
    QCOMPARE(written.selection(1, 2), quint8(1)); // the newest, written back
    QCOMPARE(written.band(3, 2, 5, 2), quint16(77));

    // The same record line goes to both current-record files, the results path gets its own line,
    // and the previous client's state files are gone.
    QCOMPARE(load.env.get(Setting::CurrentRecord.path), RecordLine);
    QCOMPARE(load.env.get(Setting::CurrentRecordShared.path), RecordLine);
    QCOMPARE(load.env.get(Setting::CurrentResults.path), QByteArray("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp\r\n"));
    load.verifyStateFilesRemoved();

    // Two steps are announced but only one is marked done. With no sensitivity file written, the
    // person is shown at position 50, the "default" row below.
    QCOMPARE(load.observer.starts, 1);
    QCOMPARE(load.observer.steps, (QStringList{"Read Address Akt", "Read SoubAdrdat"}));
    QCOMPARE(load.observer.stepsDone, 1);
    QCOMPARE(load.observer.shownSurnames, QStringList{u"Nováková"_qs});
    QCOMPARE(load.observer.measurementsShown, 1);
    QCOMPARE(load.observer.sensitivities, (QList<std::pair<int, bool>>{{50, false}}));
    QVERIFY(load.observer.notices.isEmpty());
    QVERIFY(load.observer.problems.isEmpty());
    QVERIFY(load.observer.quietSteps.isEmpty());
}

void TestClientLoadProcedure::damagedRecordEndsTheCurrentClient_data()
{
    QTest::addColumn<QString>("resultsBaseName"); // line 15
    QTest::addColumn<Problem>("problem");
    QTest::newRow("no results file") << QString() << Problem::RecordNoResults;
    QTest::newRow("results outside their directory") << "..\\..\\Windows\\x" << Problem::RecordUnsafeName;
}

// A record the load refuses is reported, ends the current client and creates nothing.
void TestClientLoadProcedure::damagedRecordEndsTheCurrentClient()
{
    QFETCH(QString, resultsBaseName);
    QFETCH(Problem, problem);
    Load load;
    ClientRecord record = sampleClient();
    record.resultsBaseName = resultsBaseName;
    QVERIFY(writeClientRecord(load.env.files(), RecordPath, record).ok());

    // The refused record clears the client's record path, results path and identity. It removes
    // the current-record file and empties the shared one. No results file is created, nothing is
    // shown, and the old state files are removed all the same.
    QCOMPARE(load.run(), ClientLoadOutcome::NotScannable);

    QCOMPARE(load.observer.problems.size(), 1);
    QCOMPARE(load.observer.problems.first().what, problem);
    QCOMPARE(load.observer.problems.first().path, RecordPath);
    QVERIFY(load.client.recordPath().isEmpty());
    QVERIFY(load.client.resultsPath().isEmpty());
    QVERIFY(!load.client.hasIdentity());
    QVERIFY(!load.env.files().exists(Setting::CurrentRecord.path)); // not reopened at the next start
    QCOMPARE(load.env.get(Setting::CurrentRecordShared.path), QByteArray());
    QVERIFY(!load.env.files().exists(Setting::CurrentResults.path));
    QVERIFY(load.env.files().fileNames(Dirs::ClientData).isEmpty());
    QVERIFY(load.observer.shownSurnames.isEmpty());
    QVERIFY(load.observer.sensitivities.isEmpty());
    load.verifyStateFilesRemoved();
}

// A missing record goes to recordMissing rather than problem. The client is cleared as for a
// damaged record, and the hand-over files are cleared too.
void TestClientLoadProcedure::missingRecordEndsTheCurrentClient()
{
    Load load;
    QVERIFY(load.env.files().erase(RecordPath).ok());

    QCOMPARE(load.run(), ClientLoadOutcome::Scannable); // as before: the scan itself refuses, having no client

    QCOMPARE(load.observer.recordsMissing, 1);
    QVERIFY(load.observer.problems.isEmpty());
    QVERIFY(load.client.recordPath().isEmpty());
    QVERIFY(!load.client.hasIdentity());
    QVERIFY(!load.env.files().exists(Setting::CurrentRecord.path));
    QCOMPARE(load.env.get(Setting::CurrentRecordShared.path), QByteArray());
    load.verifyStateFilesRemoved();
}

// Load creates no results file, so the load must create one. The new file is RecordSize bytes with
// no measurements and date 1 set to the clock's time. The record the client holds must be
// byte-for-byte the same as the file. Creation is announced as a quiet step rather than a visible
// one.
void TestClientLoadProcedure::missingResultsFileIsCreatedEmpty()
{
    Load load;

    QCOMPARE(load.run(), ClientLoadOutcome::Scannable);

    QCOMPARE(load.env.files().size(ResultsPath), ResultsRecord::RecordSize);
    ResultsRecord created;
    QCOMPARE(*ResultsFile::read(load.env.files(), ResultsPath, created), ResultsFile::Found::Read);
    QCOMPARE(created.measurementCount(), 0);
    QCOMPARE(created.date(1), load.now());
    QCOMPARE(QByteArray(load.client.resultsRecord().bytes(), int(ResultsRecord::RecordSize)),
             QByteArray(created.bytes(), int(ResultsRecord::RecordSize)));
    QCOMPARE(load.observer.quietSteps, QStringList{"BuildSc Dt =0"});
    QCOMPARE(load.observer.measurementsShown, 0); // nothing measured yet: the lists stay empty
    QVERIFY(load.observer.problems.isEmpty());
}

// Without a results path there is no file to open or create.
void TestClientLoadProcedure::noResultsPathCreatesNothing()
{
    // openResults runs on its own here. With an empty results path it returns false, reports a
    // notice and leaves the client data directory empty.
    Load load;
    load.client.setResultsPath(QString());
    QVERIFY(!ClientLoadProcedure(load.env.context().services(), load.client, load.observer).openResults());

    QCOMPARE(load.observer.notices, QStringList{"No Address DatKlCest 1"});
    QVERIFY(load.env.files().fileNames(Dirs::ClientData).isEmpty());
}

// An empty chosen record ends the run before loadStarts, with only a notice. The previous client's
// results path is still cleared and the last-export file removed.
void TestClientLoadProcedure::nothingChosenLoadsNothing()
{
    Load load;
    load.client.chooseRecord(QString());

    QCOMPARE(load.run(), ClientLoadOutcome::NothingToLoad);

    QCOMPARE(load.observer.notices, QStringList{"NO Data Address to Read"});
    QCOMPARE(load.observer.starts, 0);
    // No empty hand-over line that Edit or the next start would take for a current client.
    QVERIFY(!load.env.files().exists(Setting::CurrentRecord.path));
    QVERIFY(!load.env.files().exists(Setting::LastExport.path));
    QVERIFY(load.client.resultsPath().isEmpty());
}

// Worked numbers: 11 gives 8.8, which rounds to 9 and is raised to 10; 13 gives 10.4, which rounds
// to 10; 14 gives 11.2, which rounds to 11; 99 gives 79.2, which rounds to 79. For a person the
// value is only held to 10..100.
void TestClientLoadProcedure::animalIsMeasuredLower_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("animal");
    // Four fifths, rounded, never below the lowest position 10; the stored value is held to 10..100 first.
    QTest::newRow("below the positions") << 9 << 10 << 10;
    QTest::newRow("lowest") << 10 << 10 << 10;
    QTest::newRow("11: four fifths below 10") << 11 << 11 << 10;
    QTest::newRow("12: rounds up to 10") << 12 << 12 << 10;
    QTest::newRow("13") << 13 << 13 << 10;
    QTest::newRow("14: first above 10") << 14 << 14 << 11;
    QTest::newRow("default") << 50 << 50 << 40;
    QTest::newRow("99") << 99 << 99 << 79;
    QTest::newRow("highest") << 100 << 100 << 80;
    QTest::newRow("above the positions") << 101 << 100 << 80;
}

// measuringSensitivity needs no environment: it maps the stored value and the animal flag straight
// to a position.
void TestClientLoadProcedure::animalIsMeasuredLower()
{
    QFETCH(int, stored);
    QFETCH(int, person);
    QFETCH(int, animal);
    QCOMPARE(ClientLoading::measuringSensitivity(stored, false), person);
    QCOMPARE(ClientLoading::measuringSensitivity(stored, true), animal);
}

// The record says animal: the switch file tells the other windows and the stored sensitivity is
// lowered; the next person's load removes the switch again.
void TestClientLoadProcedure::animalSwitchFollowsTheRecord()
{
    // The sensitivity file holds one byte, 100. The animal load shows 80 (100 × 4/5) yet leaves
    // that byte at 100 and creates the Animal file. The second run, with the person record,
    // removes the file and shows 100. Both pairs appear because the observer is shared by the two
    // runs.
    Load load;
    load.env.put(Setting::Sensitivity.path, QByteArray(1, 100));
    ClientRecord dog = sampleClient();
    dog.animal = true;
    QVERIFY(writeClientRecord(load.env.files(), RecordPath, dog).ok());

    QCOMPARE(load.run(), ClientLoadOutcome::Scannable);
    QVERIFY(!load.client.isPerson());
    QVERIFY(load.env.files().exists(Setting::Animal.path));
    QCOMPARE(load.env.get(Setting::Sensitivity.path), QByteArray(1, 100)); // the stored one stays

    QVERIFY(writeClientRecord(load.env.files(), RecordPath, sampleClient()).ok());
    QCOMPARE(load.run(), ClientLoadOutcome::Scannable);
    QVERIFY(load.client.isPerson());
    QVERIFY(!load.env.files().exists(Setting::Animal.path));
    QCOMPARE(load.observer.sensitivities, (QList<std::pair<int, bool>>{{80, true}, {100, false}}));
}

QTEST_GUILESS_MAIN(TestClientLoadProcedure)
#include "tst_clientloadprocedure.moc"
