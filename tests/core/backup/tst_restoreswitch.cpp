// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "core/backup/PracticeFolders.h"
#include "support/FailingDisk.h"
#include "support/GeneratedPractice.h"

#include <QtTest>

#include <cerrno>
#include <limits>

using namespace orvex;

class TestRestoreSwitch : public QObject
{
    Q_OBJECT

private slots:
    void interruptedAtEveryStep_data();
    void interruptedAtEveryStep();
    void failedRenameSwitchesBack();
    void failedCleanUpAfterSwitchBack_data();
    void failedCleanUpAfterSwitchBack();
    void everyStepOfTheSwitchCanFail_data();
    void everyStepOfTheSwitchCanFail();
    void cutShortDiscardIsFinishedAtTheNextStart();
    void straysInAStagingFolderNeverReachTheData_data();
    void straysInAStagingFolderNeverReachTheData();
    void runMarkerStaysWithTheRunningProgram();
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
        if (!PracticeBackup::write(env.files(), env.clock, archive, std::nullopt))
            qFatal("no backup");
        test::require(env.files().erase(Setting::LastBackup.path)); // written after the archive, so not in it
        backedUp = contents(env);
        env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "changed");
        env.putLines(QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Nový.txt"), {QStringLiteral("Nový")});
        changed = contents(env);
    }

    // The restore of the archive, unpacked beside the folders and ready to switch.
    RestorePlan prepared()
    {
        const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive);
        if (!plan)
            qFatal("no restore plan");
        return *plan;
    }
};

// A disk on which one directory cannot be removed, and which is full after writesLeft more writes.
class StuckFolder final : public WriteFaults
{
public:
    StuckFolder(FileStore &files, const QString &folder, int writesLeft)
        : m_files(files)
        , m_folder(QFileInfo(files.nativePath(folder)).fileName())
        , m_writesLeft(writesLeft)
    {
        m_files.setWriteFaults(this);
    }
    ~StuckFolder() override { m_files.setWriteFaults(nullptr); }
    StuckFolder(const StuckFolder &) = delete;
    StuckFolder &operator=(const StuckFolder &) = delete;

    int refusal(DiskStep step, const QString &native) override
    {
        if (step == DiskStep::Create || step == DiskStep::MakeDir)
            return m_writesLeft-- > 0 ? 0 : ENOSPC;
        if (step == DiskStep::Remove && QFileInfo(native).isDir())
            return QFileInfo(native).fileName() == m_folder ? EBUSY : 0;
        return 0;
    }

private:
    FileStore &m_files;
    QString m_folder;
    int m_writesLeft;
};

// The second folder cannot move aside: its dated name has been taken meanwhile.
void blockSecondFolder(FileStore &files, const RestorePlan &plan)
{
    test::require(files.makeDir(plan.folders.at(1).kept));
}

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
    const RestorePlan plan = practice.prepared();
    if (steps >= 0) {
        QVERIFY(RestoreJournal::record(files, RestoreJournal::Phase::Switching, plan.folders).ok());
        for (int i = 0; i < steps; ++i)
            QVERIFY(*RestoreJournal::step(files, plan.folders));
    }

    // The next start.
    QVERIFY(RestoreJournal::finishInterrupted(files).ok());
    QVERIFY(!files.exists(RestoreJournal::Path));
    for (const FolderSwitch &folder : plan.folders)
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
    const RestorePlan plan = practice.prepared();
    blockSecondFolder(files, plan);

    const Outcome failed = PracticeRestore::commit(files, plan);
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::RestoreSwitchFailed);
    QCOMPARE(contents(practice.env), practice.changed);
    QVERIFY(!files.exists(RestoreJournal::Path));
    QVERIFY(!files.exists(plan.folders.at(0).staged));
    QVERIFY(!files.exists(plan.folders.at(0).kept));
}

void TestRestoreSwitch::failedCleanUpAfterSwitchBack_data()
{
    QTest::addColumn<int>("writesLeft");
    QTest::newRow("journal writable") << std::numeric_limits<int>::max();
    QTest::newRow("disk full once the switch is recorded") << 1;
}

// The switch fails and goes back to the old data, but a restored copy cannot be removed: neither now
// nor at the next start may the other copy's folder be switched in alone.
void TestRestoreSwitch::failedCleanUpAfterSwitchBack()
{
    QFETCH(int, writesLeft);
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const RestorePlan plan = practice.prepared();
    blockSecondFolder(files, plan);
    {
        const StuckFolder stuck(files, plan.folders.at(1).staged, writesLeft);
        const Outcome failed = PracticeRestore::commit(files, plan);
        QVERIFY(!failed.ok());
        QCOMPARE(failed.error().what, Problem::RestoreSwitchFailed);
    }
    QCOMPARE(contents(practice.env), practice.changed);

    // The next start, when the dated name has become free again.
    test::require(files.removeTree(plan.folders.at(1).kept));
    QVERIFY(RestoreJournal::finishInterrupted(files).ok());
    QCOMPARE(contents(practice.env), practice.changed);
    QVERIFY(!files.exists(RestoreJournal::Path));
    QVERIFY(!files.exists(plan.folders.at(0).staged));
}

namespace {

// Which data the folders hold.
enum class Held { Old, Restored, Either };

const QString JournalName = QStringLiteral("orvex-restore.json");

} // namespace

void TestRestoreSwitch::everyStepOfTheSwitchCanFail_data()
{
    QTest::addColumn<DiskStep>("step");
    QTest::addColumn<QString>("onlyFile");  // empty: any
    QTest::addColumn<int>("passing");       // steps of the kind that go through first
    QTest::addColumn<int>("refusalsAtMost");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<Held>("now");
    QTest::addColumn<Held>("afterNextStart");

    QTest::newRow("journal not recorded")
        << DiskStep::Create << JournalName << 0 << 1 << Problem::RestoreSwitchFailed << Held::Old << Held::Old;
    // The journal's own rename and folder sync come first, then one of each for every folder rename:
    // two folders, each moved aside and then replaced by its restored copy.
    for (int k = 1; k <= 2 * Folders.size(); ++k) {
        QTest::addRow("rename %d of the folders", k)
            << DiskStep::Rename << QString() << k << 1 << Problem::RestoreSwitchFailed << Held::Old << Held::Old;
        QTest::addRow("folder sync after rename %d", k)
            << DiskStep::DirectorySync << QString() << k << 1 << Problem::RestoreSwitchFailed << Held::Old
            << Held::Old;
    }
    // The way back fails as well: the journal stays, and the next start completes the switch.
    QTest::newRow("renames fail from the second on")
        << DiskStep::Rename << QString() << 2 << std::numeric_limits<int>::max() << Problem::RestoreSwitchFailed
        << Held::Either << Held::Restored;
    QTest::newRow("journal not removed after the switch")
        << DiskStep::Remove << JournalName << 0 << 1 << Problem::FileUndeletable << Held::Restored
        << Held::Restored;
}

// Whichever step of the switch fails, the error comes back and the folders hold the old data or the
// restored, never a mixture, now and after the next start.
void TestRestoreSwitch::everyStepOfTheSwitchCanFail()
{
    QFETCH(DiskStep, step);
    QFETCH(QString, onlyFile);
    QFETCH(int, passing);
    QFETCH(int, refusalsAtMost);
    QFETCH(Problem, problem);
    QFETCH(Held, now);
    QFETCH(Held, afterNextStart);
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const RestorePlan plan = practice.prepared();
    const auto expect = [&](Held held) {
        if (held != Held::Either)
            QCOMPARE(contents(practice.env), held == Held::Old ? practice.changed : practice.backedUp);
    };
    {
        test::FailingDisk disk(files, EIO);
        disk.steps = {step};
        disk.onlyFile = onlyFile;
        disk.writesLeft = passing;
        disk.refusalsAtMost = refusalsAtMost;
        const Outcome failed = PracticeRestore::commit(files, plan);
        QVERIFY(!failed.ok());
        QVERIFY(disk.refusals > 0);
        QCOMPARE(failed.error().what, problem);
    }
    expect(now);
    if (now == Held::Old) {
        for (const FolderSwitch &folder : plan.folders)
            QVERIFY(!files.exists(folder.kept));
    }

    QVERIFY(RestoreJournal::finishInterrupted(files).ok());
    expect(afterNextStart);
    QVERIFY(!files.exists(RestoreJournal::Path));
    for (const FolderSwitch &folder : plan.folders)
        QVERIFY(!files.exists(folder.staged));
}

// A discard whose clean-up is cut short leaves the journal, so the next start finishes it.
void TestRestoreSwitch::cutShortDiscardIsFinishedAtTheNextStart()
{
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const RestorePlan plan = practice.prepared();
    {
        test::FailingDisk disk(files, EBUSY);
        disk.steps = {DiskStep::Remove};
        disk.onlyFile = QFileInfo(files.nativePath(plan.folders.at(1).staged)).fileName();
        const Outcome failed = PracticeRestore::discard(files, plan);
        QVERIFY(!failed.ok());
        QCOMPARE(failed.error().fault, FileFault::InUse);
    }
    QVERIFY(files.exists(RestoreJournal::Path));
    QVERIFY(RestoreJournal::finishInterrupted(files).ok());
    QCOMPARE(contents(practice.env), practice.changed);
    QVERIFY(!files.exists(RestoreJournal::Path));
    for (const FolderSwitch &folder : plan.folders)
        QVERIFY(!files.exists(folder.staged));
}

void TestRestoreSwitch::straysInAStagingFolderNeverReachTheData_data()
{
    QTest::addColumn<bool>("journal");
    QTest::newRow("clean-up cut short with its journal") << true;
    QTest::newRow("clean-up cut short, journal gone") << false;
}

// A clean-up cut short leaves files in a staging folder; the next restore must not switch them in.
void TestRestoreSwitch::straysInAStagingFolderNeverReachTheData()
{
    QFETCH(bool, journal);
    BackedUpPractice practice;
    FileStore &files = practice.env.files();
    const QList<FolderSwitch> earlier = practice.prepared().folders;
    if (!journal)
        QVERIFY(files.erase(RestoreJournal::Path).ok());
    for (const FolderSwitch &folder : earlier)
        practice.env.put(folder.staged + QStringLiteral("\\stray.dat"), "left over");

    const RestorePlan plan = practice.prepared();
    QVERIFY(PracticeRestore::commit(files, plan).ok());
    QVERIFY(files.erase(Setting::LastBackup.path).ok()); // the restore's own note, not in the backup
    QCOMPARE(contents(practice.env), practice.backedUp);
}

// The marker of the running program is neither backed up nor taken from a backup: after a restore
// the program still runs, and its marker is there, whatever the archive held.
void TestRestoreSwitch::runMarkerStaysWithTheRunningProgram()
{
    test::TestEnvironment env;
    test::generatePractice(env, 1, 2);
    env.putFlag(Setting::RunMarker.path);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("backup.zip"));
    const Expected<Manifest> manifest = PracticeBackup::write(env.files(), env.clock, archive, std::nullopt);
    QVERIFY(manifest);
    for (const Manifest::File &file : manifest->files)
        QVERIFY(!PracticeFolders::isPerRunState(PracticeFolders::programPath(file.name)));

    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive);
    QVERIFY(plan);
    QVERIFY(PracticeRestore::commit(env.files(), *plan).ok());
    QVERIFY(env.files().exists(Setting::RunMarker.path));

    // Ended normally, then restored again: no marker comes back with the data.
    QVERIFY(env.files().erase(Setting::RunMarker.path).ok());
    const Expected<RestorePlan> again = PracticeRestore::prepare(env.files(), env.clock, archive);
    QVERIFY(again);
    QVERIFY(PracticeRestore::commit(env.files(), *again).ok());
    QVERIFY(!env.files().exists(Setting::RunMarker.path));
}

QTEST_GUILESS_MAIN(TestRestoreSwitch)
#include "tst_restoreswitch.moc"
