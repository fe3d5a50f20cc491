// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupReminder.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "support/GeneratedPractice.h"

#include <QProcess>
#include <QtTest>

using namespace orvex;

// Tests a plain backup and restore end to end: byte-for-byte round trip, an archive standard tools
// accept, a register folder on another drive, a declined restore, and an empty practice.
class TestPracticeBackup : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsByteForByte();
    void standardToolsAcceptTheArchive();
    void registerOutsideTheTherapyFolderTravelsAlong();
    void declinedRestoreLeavesNothingBehind();
    void noPracticeNoArchive();
};

namespace {

const QString Data = Dirs::Data;
const QString Therapy = Dirs::Therapy;

QString archiveIn(const QTemporaryDir &dir)
{
    // A fixed date keeps the archive name the same in every call within a test.
    return dir.filePath(PracticeBackup::defaultFileName(QDate(2026, 12, 12)));
}

} // namespace

void TestPracticeBackup::roundTripIsByteForByte()
{
    test::TestEnvironment env;
    // A fixed clock fixes the manifest's creation time and the recorded backup day.
    env.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    // Three clients with thirty measurements each give the 90 counted below.
    test::generatePractice(env, 3, 30);
    // An empty folder under the therapy folder must also come back.
    QVERIFY(env.files().makePath(QStringLiteral("C:\\OrvexTherapy\\prázdná")).ok()); // an empty folder comes back too
    QTemporaryDir out;
    // No passphrase, so the archive is plain.
    const Expected<Manifest> written = PracticeBackup::write(env.files(), env.clock, archiveIn(out), std::nullopt);
    QVERIFY(written);
    QCOMPARE(written->clients, 3);
    QCOMPARE(written->measurements, 90);
    QCOMPARE(BackupReminder::lastBackup(env.files())->day, QDate(2026, 12, 12));
    QCOMPARE(BackupReminder::lastBackup(env.files())->encryption, BackupReminder::Encryption::Unencrypted);
    // As backed up, with the backup's date, which a restore brings back.
    const auto data = test::snapshot(env, Data);
    const auto therapy = test::snapshot(env, Therapy);

    // The practice changes after the backup: a client's measurements, a new file, a lost client.
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), QByteArray(10, 'x'));
    env.putLines(QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Nový klient.txt"), {QStringLiteral("Nový")});
    QVERIFY(env.files().erase(ResultsFile::pathFor(QStringLiteral("197500002"))).ok());
    const auto changedData = test::snapshot(env, Data);
    const auto changedTherapy = test::snapshot(env, Therapy);

    // The later clock names the kept folders: 2026-12-20 18:05:07 gives the suffix
    // "-before-restore-2026-12-20-180507".
    env.clock.set(QDateTime(QDate(2026, 12, 20), QTime(18, 5, 7)));
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archiveIn(out));
    // The message is built only on failure, because error() is only read then.
    QVERIFY2(plan, qPrintable(plan ? QString() : plan.error().path + ' ' + plan.error().detail));
    QCOMPARE(plan->counts.clients, 3);
    QCOMPARE(plan->counts.measurements, 90);
    // The plan carries the manifest's creation time, the clock at backup, not the clock at
    // restore.
    QCOMPARE(plan->manifest.created, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    QCOMPARE(test::snapshot(env, Data), changedData); // nothing in use changes before the yes
    QVERIFY(PracticeRestore::commit(env.files(), *plan).ok());

    QCOMPARE(test::snapshot(env, Data), data);
    QCOMPARE(test::snapshot(env, Therapy), therapy);
    // The replaced data is kept whole under a dated name.
    QCOMPARE(test::snapshot(env, Data + QStringLiteral("-before-restore-2026-12-20-180507")), changedData);
    QCOMPARE(test::snapshot(env, Therapy + QStringLiteral("-before-restore-2026-12-20-180507")), changedTherapy);
    // After a successful commit neither the staging folder nor the restore journal remains.
    QVERIFY(!env.files().exists(Data + QStringLiteral("-restoring")));
    QVERIFY(!env.files().exists(RestoreJournal::Path));
}

void TestPracticeBackup::standardToolsAcceptTheArchive()
{
    test::TestEnvironment env;
    test::generatePractice(env, 2, 5);
    QTemporaryDir out;
    QVERIFY(PracticeBackup::write(env.files(), env.clock, archiveIn(out), std::nullopt));

    QProcess unzip;
    // unzip -t tests every entry's integrity without extracting anything.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archiveIn(out)});
    // waitForFinished returns false when the process cannot be started, for example when unzip is
    // not installed.
    QVERIFY2(unzip.waitForFinished(), "unzip is missing");
    QCOMPARE(unzip.exitCode(), 0);
    const QString listing = QString::fromLocal8Bit(unzip.readAllStandardOutput());
    // Entry names start with the drive letter as a folder and use forward slashes.
    QVERIFY(listing.contains(QStringLiteral("C/DuzIdUzu9/ClientDatFull/197500001.scp")));
    QVERIFY(listing.contains(Manifest::EntryName));
}

void TestPracticeBackup::registerOutsideTheTherapyFolderTravelsAlong()
{
    test::TestEnvironment env;
    const QString registerDir = QStringLiteral("D:\\Klienti");
    // The register folder is set on another drive, with a trailing backslash.
    env.putLines(Setting::RegisterDir.path, {registerDir + QLatin1Char('\\')});
    env.putLines(registerDir + QStringLiteral("\\Nováková Jana 05031975.txt"), {QStringLiteral("Nováková")});
    const auto registered = test::snapshot(env, registerDir);
    QTemporaryDir out;
    const Expected<Manifest> written = PracticeBackup::write(env.files(), env.clock, archiveIn(out), std::nullopt);
    QVERIFY(written);
    // A root named by drive letter then path means the folder outside the therapy folder is backed
    // up.
    QVERIFY(written->roots.contains(QStringLiteral("D/Klienti")));

    // Removing the folder means the restore must recreate it, not just update files in it.
    QVERIFY(env.files().removeTree(registerDir).ok());
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archiveIn(out));
    QVERIFY(plan);
    QVERIFY(PracticeRestore::commit(env.files(), *plan).ok());
    QCOMPARE(test::snapshot(env, registerDir), registered);
}

void TestPracticeBackup::declinedRestoreLeavesNothingBehind()
{
    test::TestEnvironment env;
    test::generatePractice(env, 1, 2);
    QTemporaryDir out;
    QVERIFY(PracticeBackup::write(env.files(), env.clock, archiveIn(out), std::nullopt));
    // A snapshot of the whole drive, so files left by prepare anywhere would show.
    const auto before = test::snapshot(env, QStringLiteral("C:\\"));

    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archiveIn(out));
    QVERIFY(plan);
    // Discarding must remove everything prepare staged.
    QVERIFY(PracticeRestore::discard(env.files(), *plan).ok());
    QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), before);
}

// A data location given by mistake holds no practice: no archive of nothing is written.
void TestPracticeBackup::noPracticeNoArchive()
{
    // A fresh environment with no practice generated.
    test::TestEnvironment env;
    QTemporaryDir out;
    const Expected<Manifest> written = PracticeBackup::write(env.files(), env.clock, archiveIn(out), std::nullopt);
    QVERIFY(!written);
    QCOMPARE(written.error().what, Problem::NothingToBackUp);
    // No partial or empty file is left at the target path.
    QVERIFY(!QFileInfo::exists(archiveIn(out)));
}

QTEST_GUILESS_MAIN(TestPracticeBackup)
#include "tst_practicebackup.moc"
