// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupReminder.h"
#include "support/GeneratedPractice.h"

#include <QtTest>

using namespace orvex;

// Tests when the backup reminder is due, for reminder settings, backup ages, client counts and
// whether the last backup was encrypted.
class TestBackupReminder : public QObject
{
    Q_OBJECT

private slots:
    void remindsWhenTheLastBackupIsOld_data();
    void remindsWhenTheLastBackupIsOld();
    void earlierRecordCountsAsUnencrypted();
};

void TestBackupReminder::remindsWhenTheLastBackupIsOld_data()
{
    QTest::addColumn<int>("setting");    // days; -1: the default
    QTest::addColumn<int>("daysSince");  // -1: never backed up
    QTest::addColumn<int>("clients");
    QTest::addColumn<bool>("encrypted"); // the last backup
    QTest::addColumn<bool>("reminds");
    // With the default setting a reminder comes at seven days or more, not at six.
    QTest::newRow("default, 6 days") << -1 << 6 << 1 << true << false;
    QTest::newRow("default, 7 days") << -1 << 7 << 1 << true << true;
    QTest::newRow("default, 8 days") << -1 << 8 << 1 << true << true;
    // A setting of 0 turns reminders off, even after 400 days or for an unencrypted backup.
    QTest::newRow("turned off") << 0 << 400 << 1 << true << false;
    QTest::newRow("1 day, backed up today") << 1 << 0 << 1 << true << false;
    QTest::newRow("1 day, yesterday") << 1 << 1 << 1 << true << true;
    // A practice that was never backed up is reminded only once it has a client.
    QTest::newRow("never, with clients") << -1 << -1 << 1 << true << true;
    QTest::newRow("never, no client yet") << -1 << -1 << 0 << true << false;
    // An unencrypted backup reminds even on the day it was made.
    QTest::newRow("unencrypted, today") << -1 << 0 << 1 << false << true;
    QTest::newRow("unencrypted, turned off") << 0 << 0 << 1 << false << false;
}

void TestBackupReminder::remindsWhenTheLastBackupIsOld()
{
    QFETCH(int, setting);
    QFETCH(int, daysSince);
    QFETCH(int, clients);
    QFETCH(bool, encrypted);
    QFETCH(bool, reminds);
    test::TestEnvironment env;
    test::generatePractice(env, clients, 1);
    if (setting >= 0)
        env.put(Setting::BackupReminderDays.path, QByteArray(1, char(setting)));
    // A fixed date keeps the day arithmetic free of the real clock.
    const QDate today(2026, 12, 12);
    // No record is written for -1, which stands for never backed up.
    if (daysSince >= 0)
        QVERIFY(BackupReminder::recordBackup(env.files(), today.addDays(-daysSince),
                                             encrypted ? BackupReminder::Encryption::Encrypted
                                                       : BackupReminder::Encryption::Unencrypted)
                    .ok());

    const std::optional<BackupReminder::Due> due = BackupReminder::due(env.files(), today);
    QCOMPARE(due.has_value(), reminds);
    // Days and encryption are only checked when a backup was recorded.
    if (due && daysSince >= 0) {
        QCOMPARE(due->daysSince, std::optional<int>(daysSince));
        QCOMPARE(due->unencrypted.has_value(), !encrypted);
    }
}

// A record of a version that wrote no encryption speaks of an unencrypted backup.
void TestBackupReminder::earlierRecordCountsAsUnencrypted()
{
    test::TestEnvironment env;
    test::generatePractice(env, 1, 1);
    // A record with only a date line and no encryption line.
    env.putLines(Setting::LastBackup.path, {QStringLiteral("2026-12-11")});
    const std::optional<BackupReminder::Due> due = BackupReminder::due(env.files(), QDate(2026, 12, 12));
    QVERIFY(due);
    QCOMPARE(due->unencrypted, std::optional<QDate>(QDate(2026, 12, 11)));
    // One day is below the default seven, so the reminder is due only because the backup counts as
    // unencrypted.
    QVERIFY(!due->overdue);
}

QTEST_GUILESS_MAIN(TestBackupReminder)
#include "tst_backupreminder.moc"
