// SPDX-License-Identifier: GPL-3.0-or-later
// One program instance per data location: two windows, or a window and a restore, never share one.
#include "core/platform/LocationLock.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvex;

// Registers LocationUse with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it as
// a column of test data.
Q_DECLARE_METATYPE(orvex::LocationUse)

class TestLocationLock : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs the next slot once for each row that this _data slot adds, and QFETCH reads that
    // row's values.
    void secondInstanceIsRefusedAndToldWho_data();
    void secondInstanceIsRefusedAndToldWho();
    void freeAgainWhenTheHolderEnds();
    void otherLocationsStayFree();
    void killedHolderLeavesNothingStuck();
    void unwritableLocationIsNotRefused();
};

// The four rows cover each pairing of Window and Restore. The expected Problem depends only on the
// first holder: with Window first, LocationHeldByWindow is told whichever use asks second.
void TestLocationLock::secondInstanceIsRefusedAndToldWho_data()
{
    QTest::addColumn<LocationUse>("first");
    QTest::addColumn<LocationUse>("second");
    QTest::addColumn<Problem>("told");
    QTest::newRow("two windows") << LocationUse::Window << LocationUse::Window << Problem::LocationHeldByWindow;
    QTest::newRow("restore under a window") << LocationUse::Window << LocationUse::Restore
                                            << Problem::LocationHeldByWindow;
    QTest::newRow("window during a restore") << LocationUse::Restore << LocationUse::Window
                                             << Problem::LocationHeldByRestore;
    QTest::newRow("two restores") << LocationUse::Restore << LocationUse::Restore << Problem::LocationHeldByRestore;
}

void TestLocationLock::secondInstanceIsRefusedAndToldWho()
{
    QFETCH(LocationUse, first);
    QFETCH(LocationUse, second);
    QFETCH(Problem, told);
    // Each row gets its own empty directory, which is removed when the function returns, so no
    // lock survives from an earlier row.
    const QTemporaryDir root;
    // held must stay alive until the end of the function: the next test shows that the lock goes
    // when its result goes out of scope.
    const auto held = LocationLock::take(root.path(), first);
    QVERIFY(held.ok());

    const auto refused = LocationLock::take(root.path(), second);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.error().what, told);
    // The path in the error is in native separators. On Unix this equals root.path(); on Windows
    // its slashes become backslashes.
    QCOMPARE(refused.error().path, QDir::toNativeSeparators(root.path()));
    // checkFree reports the holder in the same way that a refused take does.
    const Outcome free = LocationLock::checkFree(root.path());
    QVERIFY(!free.ok());
    QCOMPARE(free.error().what, told);
    // The refused one took nothing: the holder is still told as before.
    QCOMPARE(LocationLock::checkFree(root.path()).error().what, told);
}

void TestLocationLock::freeAgainWhenTheHolderEnds()
{
    const QTemporaryDir root;
    {
        const auto window = LocationLock::take(root.path(), LocationUse::Window);
        QVERIFY(window.ok());
    }
    QVERIFY(LocationLock::checkFree(root.path()).ok());
    QVERIFY(LocationLock::take(root.path(), LocationUse::Restore).ok());
}

// Holding a lock on one directory does not block a second directory in the same process, so the
// lock belongs to the location.
void TestLocationLock::otherLocationsStayFree()
{
    const QTemporaryDir first, second;
    const auto window = LocationLock::take(first.path(), LocationUse::Window);
    QVERIFY(window.ok());
    QVERIFY(LocationLock::take(second.path(), LocationUse::Window).ok());
}

// The system drops the lock with the process that held it, however it ended.
void TestLocationLock::killedHolderLeavesNothingStuck()
{
    const QTemporaryDir root;
    // The pipe lets the parent wait until the child holds the lock, so the parent's own take
    // cannot run before the child has taken it.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // This branch runs only in the child. It reports 'y' or 'n' through the pipe, then sleeps
    // holding the lock. _exit skips the exit handlers that the child shares with the test process.
    if (child == 0) {
        const auto held = LocationLock::take(root.path(), LocationUse::Window);
        const char taken = held.ok() ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        ::pause(); // until killed
        ::_exit(0);
    }
    ::close(ready[1]);
    // The parent closed its write end first, so if the child dies without writing, read returns 0
    // and the comparison fails instead of blocking forever.
    char taken = 0;
    QCOMPARE(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    QCOMPARE(taken, 'y');
    // The child still holds the lock here. The result is checked only after the child is killed
    // and reaped, so a failing check cannot leave the paused child running.
    const auto whileAlive = LocationLock::take(root.path(), LocationUse::Window);
    ::kill(child, SIGKILL);
    int status = 0;
    // waitpid returns only once the child has fully ended, so the system has dropped its lock
    // before the last take.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(!whileAlive.ok());
    QCOMPARE(whileAlive.error().what, Problem::LocationHeldByWindow);
    QVERIFY(LocationLock::take(root.path(), LocationUse::Window).ok());
}

// A read-only location cannot be written over by anyone: it is not refused for want of a lock file.
void TestLocationLock::unwritableLocationIsNotRefused()
{
    // root can write into a folder without write permission, so the case could not be set up; the
    // test is skipped.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QTemporaryDir root;
    // The owner keeps only read and search permission, so nothing can be created inside the
    // directory.
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto first = LocationLock::take(root.path(), LocationUse::Window);
    QVERIFY(first.ok());
    QVERIFY(LocationLock::checkFree(root.path()).ok());
    // Write permission is given back so that QTemporaryDir can delete the directory when it goes
    // out of scope.
    QVERIFY(QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Provides main() and runs every private slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestLocationLock)
#include "tst_locationlock.moc"
