// SPDX-License-Identifier: GPL-3.0-or-later
// Before a restore replaces the data in use, it names what was made since the backup.
#include "core/backup/BackupTexts.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreComparison.h"
#include "support/GeneratedPractice.h"

#include <QtTest>

using namespace orvex;

// Tests the comparison a restore shows before it replaces the data, with counts, the clients the
// backup lacks and the summary text.
class TestRestoreComparison : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatTheBackupLacks();
    void nothingToNameWhenTheBackupIsCurrent();
};

namespace {

// A practice backed up with two clients of three measurements, then grown by a measurement each
// and a third client with four.
struct Grown
{
    test::TestEnvironment env;
    // Declared before `archive`, because members are initialized in declaration order and
    // `archive` needs the folder.
    QTemporaryDir out;
    QString archive = out.filePath(QStringLiteral("practice.zip"));

    Grown()
    {
        test::generatePractice(env, 2, 3);
        // A failed backup aborts the whole run, as both tests using this setup depend on it.
        if (!PracticeBackup::write(env.files(), env.clock, archive, std::nullopt))
            qFatal("the practice cannot be backed up");
        // Generating again grows the practice to three clients with four measurements each.
        test::generatePractice(env, 3, 4);
    }
};

} // namespace

void TestRestoreComparison::namesWhatTheBackupLacks()
{
    Grown practice;
    const Expected<RestorePlan> plan = PracticeRestore::prepare(practice.env.files(), practice.env.clock, practice.archive);
    QVERIFY(plan);

    const RestoreComparison comparison = RestoreComparison::of(practice.env.files(), *plan);
    QCOMPARE(comparison.now.clients, 3);
    // Three clients with four measurements each make 12.
    QCOMPARE(comparison.now.measurements, 12);
    QCOMPARE(comparison.notInBackup.size(), 3);
    const QStringList names{QStringLiteral("Jiří Dvořák1"), QStringLiteral("Jiří Dvořák2"), QStringLiteral("Jiří Dvořák3")};
    // Clients 1 and 2 went from 3 to 4 measurements, so 1 each is missing; client 3 is new with
    // all 4.
    const QList<int> missing{1, 1, 4};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(comparison.notInBackup.at(i).name, names.at(i));
        QCOMPARE(comparison.notInBackup.at(i).measurements, missing.at(i));
    }

    // The summary says both sides, in words that agree with their numbers, and where the data is kept.
    const QString english = BackupTexts::restoreSummary(practice.env.files(), *plan, 1);
    QVERIFY2(english.contains(QStringLiteral("holds 2 clients with 6 measurements")), qPrintable(english));
    QVERIFY2(english.contains(QStringLiteral("now holds 3 clients with 12 measurements")), qPrintable(english));
    // One measurement takes the singular word.
    QVERIFY2(english.contains(QStringLiteral("  Jiří Dvořák1: 1 measurement\n")), qPrintable(english));
    QVERIFY2(english.contains(QStringLiteral("  Jiří Dvořák3: 4 measurements")), qPrintable(english));
    // The kept folder as it is shown to the user.
    const QString kept = practice.env.files().drives().shownPath(plan->folders.first().kept);
    QVERIFY2(english.contains(kept), qPrintable(english));
    // Raw drive paths do not appear in the summary.
    QVERIFY2(!english.contains(QStringLiteral("C:\\")), qPrintable(english));
    const QString russian = BackupTexts::restoreSummary(practice.env.files(), *plan, 4);
    // The Russian text uses the plural form each number needs: 3 → клиента, 12 → измерений, 1 →
    // измерение.
    QVERIFY2(russian.contains(QStringLiteral("3 клиента, 12 измерений")), qPrintable(russian));
    QVERIFY2(russian.contains(QStringLiteral("Jiří Dvořák1: 1 измерение")), qPrintable(russian));
    // Discard removes what prepare staged.
    QVERIFY(PracticeRestore::discard(practice.env.files(), *plan).ok());
}

void TestRestoreComparison::nothingToNameWhenTheBackupIsCurrent()
{
    test::TestEnvironment env;
    test::generatePractice(env, 2, 3);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));
    QVERIFY(PracticeBackup::write(env.files(), env.clock, archive, std::nullopt));
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive);
    QVERIFY(plan);
    const RestoreComparison comparison = RestoreComparison::of(env.files(), *plan);
    QCOMPARE(comparison.now.clients, 2);
    QCOMPARE(comparison.now.measurements, 6);
    QVERIFY(comparison.notInBackup.isEmpty());
    // Without missing clients the summary leaves out the "Not in the backup" part.
    QVERIFY(!BackupTexts::restoreSummary(env.files(), *plan, 1).contains(QStringLiteral("Not in the backup")));
    QVERIFY(PracticeRestore::discard(env.files(), *plan).ok());
}

QTEST_GUILESS_MAIN(TestRestoreComparison)
#include "tst_restorecomparison.moc"
