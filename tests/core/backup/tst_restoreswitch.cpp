// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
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

    int writeError(const QString &) override { return m_writesLeft-- > 0 ? 0 : ENOSPC; }
    int removalError(const QString &native) override { return QFileInfo(native).fileName() == m_folder ? EBUSY : 0; }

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

QTEST_GUILESS_MAIN(TestRestoreSwitch)
#include "tst_restoreswitch.moc"
