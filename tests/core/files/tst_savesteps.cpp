// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ReplacementGroup.h"
#include "support/FailingDisk.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <cerrno>

using namespace orvex;

// Every step of a change to the disk can fail. Whichever does, the error comes back, success is never
// reported, and a file whose new name is not yet in place keeps its old bytes, with no temporary left.
class TestSaveSteps : public QObject
{
    Q_OBJECT

private slots:
    void stepsOfEachChange_data();
    void stepsOfEachChange();
    void everyStepOfASaveCanFail_data();
    void everyStepOfASaveCanFail();
    void everyStepOfAGroupCanFail_data();
    void everyStepOfAGroupCanFail();
    void failedRenameLeavesBothNames_data();
    void failedRenameLeavesBothNames();
    void folderInTheWayOfAPath();
};

namespace {

const QString Folder = QStringLiteral("C:\\DuzIdUzu9");
const QString Saved = QStringLiteral("C:\\DuzIdUzu9\\data.bin");
const QString First = QStringLiteral("C:\\DuzIdUzu9\\first.txt");
const QString Second = QStringLiteral("C:\\Other\\second.txt");

// Notes the steps the file layer takes, refusing none.
class StepLog final : public WriteFaults
{
public:
    explicit StepLog(FileStore &files) : m_files(files) { m_files.setWriteFaults(this); }
    ~StepLog() override { m_files.setWriteFaults(nullptr); }
    StepLog(const StepLog &) = delete;
    StepLog &operator=(const StepLog &) = delete;

    int refusal(DiskStep step, const QString &) override
    {
        steps << step;
        return 0;
    }

    QList<DiskStep> steps;

private:
    FileStore &m_files;
};

enum class Change { Replace, ReplaceInChunks, ReplaceGroup, Rename, FlushToDisk, MakeDir, Erase };

Outcome change(FileStore &files, Change how, const QByteArray &bytes)
{
    switch (how) {
    case Change::Replace:
        return files.replace(Saved, bytes);
    case Change::ReplaceInChunks: {
        bool given = false;
        QByteArray held = bytes;
        return files.replaceFrom(Saved, [&](char **chunk) -> Expected<qint64> {
            *chunk = held.data();
            return std::exchange(given, true) ? 0 : held.size();
        });
    }
    case Change::ReplaceGroup: return files.replaceAll({{First, bytes}, {Second, bytes}});
    case Change::Rename: return files.rename(Saved, Folder + QStringLiteral("\\renamed.bin"));
    case Change::FlushToDisk: return files.flushToDisk(Saved);
    case Change::MakeDir: return files.makeDir(Folder + QStringLiteral("\\Sub"));
    case Change::Erase: return files.erase(Saved);
    }
    return Outcome::success();
}

// Our temporaries left in a folder.
QStringList temporaries(const FileStore &files, const QString &folder)
{
    return files.fileNames(folder).filter(QStringLiteral(".~orvex-"));
}

} // namespace

void TestSaveSteps::stepsOfEachChange_data()
{
    QTest::addColumn<Change>("how");
    QTest::addColumn<QList<DiskStep>>("steps");
    using enum DiskStep;
    const QList<DiskStep> save{Create, Write, Sync, Close, Rename, DirectorySync};
    QTest::newRow("replace") << Change::Replace << save;
    QTest::newRow("replace in chunks") << Change::ReplaceInChunks << save;
    // Both files are on the disk before either is renamed; each folder is synced once the names are in.
    QTest::newRow("group of two in two folders")
        << Change::ReplaceGroup
        << QList<DiskStep>{Create, Write, Create, Write, Sync, Sync, Close, Close, Rename, Rename, DirectorySync,
                           DirectorySync};
    QTest::newRow("rename") << Change::Rename << QList<DiskStep>{Rename, DirectorySync};
    QTest::newRow("flush to disk") << Change::FlushToDisk << QList<DiskStep>{Sync, DirectorySync};
    QTest::newRow("make a folder") << Change::MakeDir << QList<DiskStep>{MakeDir};
    QTest::newRow("erase") << Change::Erase << QList<DiskStep>{Remove};
}

// A rename is followed by a sync of its folder, as every replace is: otherwise a power cut can undo it.
void TestSaveSteps::stepsOfEachChange()
{
    QFETCH(Change, how);
    QFETCH(QList<DiskStep>, steps);
    test::TestEnvironment env;
    env.put(Saved, "old");
    env.put(First, "old");
    env.put(Second, "old");
    StepLog log(env.files());
    QVERIFY(change(env.files(), how, "new").ok());
    QCOMPARE(log.steps, steps);
}

void TestSaveSteps::everyStepOfASaveCanFail_data()
{
    QTest::addColumn<Change>("how");
    QTest::addColumn<DiskStep>("step");
    QTest::addColumn<QByteArray>("left"); // the file's bytes after the failure
    const DiskStep steps[] = {DiskStep::Create, DiskStep::Write, DiskStep::Sync, DiskStep::Close, DiskStep::Rename};
    for (const Change how : {Change::Replace, Change::ReplaceInChunks}) {
        const char *name = how == Change::Replace ? "whole" : "in chunks";
        for (const DiskStep step : steps)
            QTest::addRow("%s, step %d", name, int(step)) << how << step << QByteArray("old");
        // The new name is in place but may not survive a power cut: that is still a failure.
        QTest::addRow("%s, folder sync", name) << how << DiskStep::DirectorySync << QByteArray("new");
    }
}

void TestSaveSteps::everyStepOfASaveCanFail()
{
    QFETCH(Change, how);
    QFETCH(DiskStep, step);
    QFETCH(QByteArray, left);
    test::TestEnvironment env;
    env.put(Saved, "old");
    {
        test::FailingDisk disk(env.files(), EIO);
        disk.steps = {step};
        const Outcome failed = change(env.files(), how, "new");
        QVERIFY(!failed.ok());
        QCOMPARE(disk.refusals, 1);
        QCOMPARE(failed.error().what, Problem::FileUnwritable);
        QCOMPARE(failed.error().path, Saved);
        QCOMPARE(failed.error().detail, qt_error_string(EIO));
    }
    QCOMPARE(env.get(Saved), left);
    QCOMPARE(temporaries(env.files(), Folder), QStringList());
    // The disk works again: the next save goes through.
    QVERIFY(change(env.files(), how, "newer").ok());
    QCOMPARE(env.get(Saved), QByteArray("newer"));
}

void TestSaveSteps::everyStepOfAGroupCanFail_data()
{
    QTest::addColumn<DiskStep>("step");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QByteArray>("firstLeft");
    QTest::addColumn<QByteArray>("secondLeft");
    const QString first = QFileInfo(First).fileName();
    const QString second = QStringLiteral("second.txt");
    for (const DiskStep step : {DiskStep::Create, DiskStep::Write, DiskStep::Sync, DiskStep::Close}) {
        QTest::addRow("step %d of the first", int(step)) << step << First << QByteArray("old") << QByteArray("old");
        QTest::addRow("step %d of the second", int(step)) << step << Second << QByteArray("old") << QByteArray("old");
    }
    // The renames go in order: one that fails keeps the files after it, and those before are replaced.
    QTest::newRow("rename of the first") << DiskStep::Rename << First << QByteArray("old") << QByteArray("old");
    QTest::newRow("rename of the second") << DiskStep::Rename << Second << QByteArray("new") << QByteArray("old");
    QTest::newRow("folder sync of the first") << DiskStep::DirectorySync << First << QByteArray("new")
                                              << QByteArray("new");
    QTest::newRow("folder sync of the second") << DiskStep::DirectorySync << Second << QByteArray("new")
                                               << QByteArray("new");
}

void TestSaveSteps::everyStepOfAGroupCanFail()
{
    QFETCH(DiskStep, step);
    QFETCH(QString, failing);
    QFETCH(QByteArray, firstLeft);
    QFETCH(QByteArray, secondLeft);
    test::TestEnvironment env;
    env.put(First, "old");
    env.put(Second, "old");
    {
        test::FailingDisk disk(env.files(), ENOSPC);
        disk.steps = {step};
        disk.onlyFile = failing.mid(failing.lastIndexOf('\\') + 1);
        const Outcome failed = change(env.files(), Change::ReplaceGroup, "new");
        QVERIFY(!failed.ok());
        QCOMPARE(disk.refusals, 1);
        QCOMPARE(failed.error().path, failing);
        QCOMPARE(failed.error().fault, FileFault::DiskFull);
    }
    QCOMPARE(env.get(First), firstLeft);
    QCOMPARE(env.get(Second), secondLeft);
    QCOMPARE(temporaries(env.files(), Folder), QStringList());
    QCOMPARE(temporaries(env.files(), QStringLiteral("C:\\Other")), QStringList());
}

void TestSaveSteps::failedRenameLeavesBothNames_data()
{
    QTest::addColumn<DiskStep>("step");
    QTest::addColumn<bool>("moved");
    QTest::newRow("rename") << DiskStep::Rename << false;
    QTest::newRow("folder sync") << DiskStep::DirectorySync << true;
}

void TestSaveSteps::failedRenameLeavesBothNames()
{
    QFETCH(DiskStep, step);
    QFETCH(bool, moved);
    test::TestEnvironment env;
    env.put(Saved, "old");
    const QString renamed = Folder + QStringLiteral("\\renamed.bin");
    {
        test::FailingDisk disk(env.files(), EROFS);
        disk.steps = {step};
        const Outcome failed = change(env.files(), Change::Rename, {});
        QVERIFY(!failed.ok());
        QCOMPARE(failed.error().path, renamed);
        QCOMPARE(failed.error().fault, FileFault::ReadOnly);
    }
    QCOMPARE(env.files().exists(Saved), !moved);
    QCOMPARE(env.files().exists(renamed), moved);
}

// A file where a folder of the path should be: the system says ENOTDIR, which the messages word as a
// folder that does not exist.
void TestSaveSteps::folderInTheWayOfAPath()
{
    test::TestEnvironment env;
    env.put(Saved, "old");
    const QString below = Saved + QStringLiteral("\\x.txt");
    const Outcome failed = env.files().replace(below, QByteArray("new"));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().path, below);
    QCOMPARE(failed.error().fault, FileFault::NotFound);
    QCOMPARE(failed.error().detail, qt_error_string(ENOTDIR));
    QCOMPARE(env.get(Saved), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestSaveSteps)
#include "tst_savesteps.moc"
