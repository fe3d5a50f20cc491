#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "support/GeneratedPractice.h"

#include <QtTest>

using namespace orvex;

class TestRestoreSwitch : public QObject
{
    Q_OBJECT

private slots:
    void interruptedAtEveryStep_data();
    void interruptedAtEveryStep();
    void failedRenameSwitchesBack();
};

namespace {

const QStringList Folders{Dirs::Data, Dirs::Therapy};

using Contents = QList<QMap<QString, QByteArray>>;

Contents contents(const test::TestEnvironment &env, const QString &suffix = QString())
{
    Contents all;
    for (const QString &folder : Folders)
        all << test::snapshot(env, folder + suffix);
    return all;
}

// A practice that was backed up and has changed since: the archive holds the new data, the
// folders the old.
struct BackedUpPractice
{
    test::TestEnvironment env;
    QTemporaryDir out;
    QString archive = out.filePath(QStringLiteral("backup.zip"));
    Contents backedUp;
    Contents changed;

    BackedUpPractice()
    {
        test::generatePractice(env, 2, 3);
        if (!PracticeBackup::write(env.files(), env.clock, archive))
            qFatal("no backup");
        test::require(env.files().erase(Setting::LastBackup.path)); // written after the archive, so not in it
        backedUp = contents(env);
        env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "changed");
        env.putLines(QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Nový.txt"), {QStringLiteral("Nový")});
        changed = contents(env);
    }
};

} // namespace

void TestRestoreSwitch::interruptedAtEveryStep_data()
{
    QTest::addColumn<int>("steps"); // renames done before the crash; -1: the switch not yet recorded
    QTest::newRow("while unpacking") << -1;
    // Two folders: each moves aside, then its restored copy takes its name.
    for (int steps = 0; steps <= 2 * Folders.size(); ++steps)
        QTest::addRow("after %d renames", steps) << steps;
}

void TestRestoreSwitch::interruptedAtEveryStep()
{
    QFETCH(int, steps);
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const Expected<RestorePlan> plan = PracticeRestore::prepare(files, practice.env.clock, practice.archive);
    QVERIFY(plan);
    if (steps >= 0) {
        QVERIFY(RestoreJournal::record(files, RestoreJournal::Phase::Switching, plan->folders).ok());
        for (int i = 0; i < steps; ++i)
            QVERIFY(*RestoreJournal::step(files, plan->folders));
    }

    // The next start.
    QVERIFY(RestoreJournal::finishInterrupted(files).ok());
    QVERIFY(!files.exists(RestoreJournal::Path));
    for (const FolderSwitch &folder : plan->folders)
        QVERIFY(!files.exists(folder.staged));
    if (steps < 0) {
        QCOMPARE(contents(practice.env), practice.changed);
    } else {
        QCOMPARE(contents(practice.env), practice.backedUp);
        QCOMPARE(contents(practice.env,
                          QStringLiteral("-before-restore-") + practice.env.clock.now().toString("yyyy-MM-dd-HHmmss")),
                 practice.changed);
    }
}

void TestRestoreSwitch::failedRenameSwitchesBack()
{
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const Expected<RestorePlan> plan = PracticeRestore::prepare(files, practice.env.clock, practice.archive);
    QVERIFY(plan);
    // The second folder cannot move aside: its dated name has been taken meanwhile.
    QVERIFY(files.makeDir(plan->folders.at(1).kept).ok());

    const Outcome failed = PracticeRestore::commit(files, *plan);
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::RestoreSwitchFailed);
    QCOMPARE(contents(practice.env), practice.changed);
    QVERIFY(!files.exists(RestoreJournal::Path));
    QVERIFY(!files.exists(plan->folders.at(0).staged));
    QVERIFY(!files.exists(plan->folders.at(0).kept));
}

QTEST_GUILESS_MAIN(TestRestoreSwitch)
#include "tst_restoreswitch.moc"
