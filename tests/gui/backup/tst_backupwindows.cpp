// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupReminder.h"
#include "core/backup/PracticeBackup.h"
#include "support/GeneratedPractice.h"
#include "support/WindowsFixture.h"
#include "ui/backup/PassphraseWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/ProgramRestart.h"

#include <QRegularExpression>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <QtTest>

using namespace orvex;
using namespace orvex::test;

// Qt Test runs each private slot as its own case. Every case here builds its own fixture or
// window, so each one starts from a freshly generated practice or a new window.
class TestBackupWindows : public QObject
{
    Q_OBJECT

private slots:
    void backUpFromTheSettingsWindowByKeyboard();
    void cancelledBackupWindowWritesNothing();
    void backupWindowAsksTwiceAndSaysWhatNoEncryptionMeans();
    void restoreOnlyOnAnExplicitYesThenRestart();
    void reminderDaysAreASetting();
    void reminderAtStartOffersABackup();
    void reminderAtStartAfterAnUnencryptedBackup();
};

namespace {

// The passphrase for each encrypted backup in these cases. The passphrase window case relies on it
// being rated strong, and on its first five characters differing from the whole, so the
// confirmation can be seen to follow the match.
const QString Passphrase = QStringLiteral("Seven wet Otters 4 sale");
// The permissions of the group and of everyone else.
constexpr QFileDevice::Permissions AnyonesButOwners = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A practice of one client with the program started over it and the settings window open.
struct BackupFixture : WindowsFixture
{
    // Declared before archive on purpose: archive's initialiser calls out.filePath, so out must be
    // constructed first. The temporary directory and the archive inside it are removed when the
    // fixture is destroyed.
    QTemporaryDir out;
    QString archive = out.filePath(QStringLiteral("practice.zip"));

    BackupFixture()
    {
        // One client with three measurements. The restore case checks its summary for exactly
        // these two counts as whole words.
        generatePractice(env, 1, 3);
        start();
        QTest::mouseClick(control<GlassButton>("Adresar"), Qt::LeftButton);
        // Discards any messages raised while the program started. Cases that compare infos with an
        // empty list then see only what their own steps produced.
        env.dialogs.infos.clear();
    }

    template<typename T = QWidget>
    T *field(const char *name) const
    {
        // Searches the settings window's children by object name. qFatal aborts the whole test run
        // rather than failing one case, so a renamed control cannot pass unnoticed.
        T *found = windows().settingsWindow().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The settings window has no control %s", name);
        return found;
    }

    // Enter on the focused command; returns once its click has been handled.
    bool press(const char *command)
    {
        // Before any key is sent, the clicked signal is connected to a local flag, so a click
        // handled synchronously inside keyClick is still seen.
        auto *button = field<GlassButton>(command);
        bool clicked = false;
        const auto connection = QObject::connect(button, &GlassButton::clicked, [&clicked] { clicked = true; });
        button->setFocus();
        // The Return key goes to the focused button, as a keyboard user would send it, instead of
        // calling click() directly.
        QTest::keyClick(button, Qt::Key_Return);
        // qWaitFor keeps processing events until the flag is set or its default timeout runs out.
        // A click that never comes makes press() return false, and the QVERIFY around it fails.
        const bool handled = QTest::qWaitFor([&clicked] { return clicked; });
        // The lambda captures the local flag by reference, so it must be disconnected before
        // press() returns. A later click would otherwise write to a dead stack variable.
        QObject::disconnect(connection);
        return handled;
    }
};

} // namespace

void TestBackupWindows::backUpFromTheSettingsWindowByKeyboard()
{
    BackupFixture f;
    QCOMPARE(f.field<GlassButton>("BackupPractice")->text(), QStringLiteral("Zálohovat…"));
    // The fake dialogs answer from these queues in order: first the save-file dialog, then the
    // backup window's protection choice.
    f.env.dialogs.files << f.archive;
    f.env.dialogs.protections << BackupProtection{BackupProtection::Choice::Encrypted, Passphrase};
    QVERIFY(f.press("BackupPractice"));

    QCOMPARE(f.env.dialogs.fileDialogs.size(), 1);
    // Each file dialog is recorded as its suggested path and filter joined by "|". The suggested
    // name carries the day from the fixture clock.
    QVERIFY(f.env.dialogs.fileDialogs.first().contains(QStringLiteral("/orvex-practice-2026-03-10.zip|")));
    QCOMPARE(f.env.dialogs.backupWindows, 1);
    QVERIFY(QFileInfo::exists(f.archive));
    // Only the group and other bits are kept. An empty result means no one but the owner may read,
    // write or run the archive.
    QCOMPARE(QFileInfo(f.archive).permissions() & AnyonesButOwners, QFileDevice::Permissions());
    // Where it went, and the folder offered to open.
    QCOMPARE(f.env.dialogs.choices.size(), 1);
    QVERIFY(f.env.dialogs.choices.first().contains(f.archive));
    // The report for an encrypted backup must not carry the unencrypted-backup warning that the
    // reminder case looks for.
    QVERIFY(!f.env.dialogs.choices.first().contains(QStringLiteral("není zašifrovaný")));
    // The recorded choice ends with its two button captions joined by "|". The folder offer is the
    // first of the two.
    QVERIFY(f.env.dialogs.choices.first().endsWith(QStringLiteral("|Otevřít složku|Zavřít")));
    // The reminder record keeps both the day and whether the backup was encrypted. The reminder
    // cases depend on both.
    QCOMPARE(BackupReminder::lastBackup(f.env.files())->day, QDate(2026, 3, 10));
    QCOMPARE(BackupReminder::lastBackup(f.env.files())->encryption, BackupReminder::Encryption::Encrypted);
}

void TestBackupWindows::cancelledBackupWindowWritesNothing()
{
    BackupFixture f;
    // A file answer is queued but no protection. The backup window is shown once but yields no
    // choice, and the case checks that neither the archive nor the reminder record appears.
    f.env.dialogs.files << f.archive;
    QVERIFY(f.press("BackupPractice"));
    QCOMPARE(f.env.dialogs.backupWindows, 1);
    QVERIFY(!QFileInfo::exists(f.archive));
    QCOMPARE(f.env.dialogs.infos, QStringList());
    QVERIFY(!BackupReminder::lastBackup(f.env.files()));
}

void TestBackupWindows::backupWindowAsksTwiceAndSaysWhatNoEncryptionMeans()
{
    PassphraseWindow window(PassphraseWindow::Purpose::NewBackup, 1);
    auto *passphrase = window.findChild<QLineEdit *>(QStringLiteral("Passphrase"));
    auto *again = window.findChild<QLineEdit *>(QStringLiteral("PassphraseAgain"));
    auto *strength = window.findChild<QLabel *>(QStringLiteral("PassphraseStrength"));
    auto *confirm = window.findChild<QPushButton *>(QStringLiteral("ConfirmPassphrase"));
    auto *unencrypted = window.findChild<QCheckBox *>(QStringLiteral("NoEncryption"));
    // findChild returns null for a missing or wrongly typed child. Checking all five together
    // stops the case before any of them is dereferenced.
    QVERIFY(passphrase && again && strength && confirm && unencrypted);
    QCOMPARE(passphrase->echoMode(), QLineEdit::Password);
    QCOMPARE(again->echoMode(), QLineEdit::Password);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("NoEncryptionMeaning"))->text().contains(QStringLiteral("anyone")));

    QVERIFY(!confirm->isEnabled());
    // A short passphrase is reported as too short. Typing the same text again still leaves Confirm
    // disabled, so a matching pair alone is not enough.
    QTest::keyClicks(passphrase, QStringLiteral("short"));
    QVERIFY(strength->text().contains(QStringLiteral("too short")));
    QTest::keyClicks(again, QStringLiteral("short"));
    QVERIFY(!confirm->isEnabled());

    passphrase->clear();
    again->clear();
    QTest::keyClicks(passphrase, Passphrase);
    QVERIFY(strength->text().contains(QStringLiteral("strong")));
    // Only the first five characters go into the second field. The two fields differ here and
    // match only after the rest is typed, which shows that Confirm follows the match keystroke by
    // keystroke.
    QTest::keyClicks(again, Passphrase.left(5));
    QVERIFY(!confirm->isEnabled()); // the two differ
    QTest::keyClicks(again, Passphrase.mid(5));
    QVERIFY(confirm->isEnabled());
    QCOMPARE(window.passphrase(), Passphrase);
    QVERIFY(!window.unencrypted());

    // Without encryption: an explicit choice, with nothing typed.
    passphrase->clear();
    again->clear();
    unencrypted->setFocus();
    // Space toggles the focused check box the way a keyboard user would. Confirm becomes enabled
    // with both fields empty, and the passphrase field is disabled.
    QTest::keyClick(unencrypted, Qt::Key_Space);
    QVERIFY(window.unencrypted());
    QVERIFY(confirm->isEnabled());
    QVERIFY(!passphrase->isEnabled());
}

void TestBackupWindows::restoreOnlyOnAnExplicitYesThenRestart()
{
    BackupFixture f;
    // The backup is written directly, without the window. The snapshot taken next is therefore the
    // state a successful restore must bring back.
    QVERIFY(PracticeBackup::write(f.env.files(), f.env.clock, f.archive, Passphrase));
    const auto backedUp = snapshot(f.env, Dirs::ClientData);
    // Overwriting one client's results file makes the current data differ from the backup. A
    // restore that did nothing would then show up in the snapshot comparison.
    f.env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "damaged");
    const auto damaged = snapshot(f.env, Dirs::ClientData);

    // A wrong passphrase says so and asks again; cancelled, nothing changes.
    f.env.dialogs.files << f.archive;
    // Only one passphrase is queued, and it is wrong. After the error message the archive is asked
    // about a second time, which gets no answer and cancels. The replace question is never
    // reached.
    f.env.dialogs.passphrases << QStringLiteral("not the passphrase");
    QVERIFY(f.press("RestorePractice"));
    QCOMPARE(f.env.dialogs.passphraseQuestions, (QStringList{f.archive, f.archive}));
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY2(f.env.dialogs.infos.first().contains(QStringLiteral("nesprávné")), qPrintable(f.env.dialogs.infos.first()));
    QCOMPARE(f.env.dialogs.questions, QStringList());
    QCOMPARE(snapshot(f.env, Dirs::ClientData), damaged);

    // No: nothing changes, and the program carries on.
    f.env.dialogs.files << f.archive;
    f.env.dialogs.passphrases << Passphrase;
    f.env.dialogs.answers << false;
    QVERIFY(f.press("RestorePractice"));
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    const QString summary = f.env.dialogs.questions.first();
    // clients, measurements
    QVERIFY(summary.contains(QRegularExpression(QStringLiteral("\\b1\\b")))
            && summary.contains(QRegularExpression(QStringLiteral("\\b3\\b"))));
    // The folders as the file manager shows them.
    const QString data = f.env.files().drives().shownPath(Dirs::Data);
    // The data folder as the file manager shows it. Followed by a newline, it is the folder being
    // replaced; followed by the suffix, it is where the current data is kept.
    QVERIFY(summary.contains(data + QLatin1Char('\n')));
    QVERIFY(summary.contains(data + QStringLiteral("-before-restore-")));
    QCOMPARE(snapshot(f.env, Dirs::ClientData), damaged);
    // Answering No requests no restart and ends nothing, so the program keeps running on the
    // damaged data.
    QVERIFY(!ProgramRestart::isRequested());
    QCOMPARE(f.terminations, 0);

    // Yes: the backup is in use, and the program starts again to read it.
    f.env.dialogs.files << f.archive;
    f.env.dialogs.passphrases << Passphrase;
    f.env.dialogs.answers << true;
    QVERIFY(f.press("RestorePractice"));
    // Answering Yes puts back exactly the snapshot taken right after the backup was written. The
    // program is then ended once and marked to restart.
    QCOMPARE(snapshot(f.env, Dirs::ClientData), backedUp);
    // Where the replaced data is kept, with its folder offered to open.
    QCOMPARE(f.env.dialogs.choices.size(), 1);
    QVERIFY(f.env.dialogs.choices.first().contains(data + QStringLiteral("-before-restore-")));
    QVERIFY(ProgramRestart::isRequested());
    QCOMPARE(f.terminations, 1);
}

void TestBackupWindows::reminderDaysAreASetting()
{
    BackupFixture f;
    // The reminder interval defaults to 7 days. The saved value is read back through the settings'
    // byte accessor after the settings window's Uloz command.
    QCOMPARE(f.field<QSpinBox>("BackupReminderDays")->value(), 7);
    f.field<QSpinBox>("BackupReminderDays")->setValue(30);
    QTest::mouseClick(f.field<GlassButton>("Uloz"), Qt::LeftButton);
    QCOMPARE(f.env.settings().byte(Setting::BackupReminderDays), 30);
}

void TestBackupWindows::reminderAtStartOffersABackup()
{
    BackupFixture f;
    // The last backup is recorded ten days before the fixture clock's day (the day the first case
    // sees in its reminder record). The question is therefore expected to mention 10.
    QVERIFY(BackupReminder::recordBackup(f.env.files(), QDate(2026, 2, 28), BackupReminder::Encryption::Encrypted).ok());
    // A Yes to the reminder, plus a file and a protection choice, lets the reminder carry out a
    // whole backup. The archive then exists.
    f.env.dialogs.answers << true;
    f.env.dialogs.files << f.archive;
    f.env.dialogs.protections << BackupProtection{BackupProtection::Choice::Encrypted, Passphrase};
    f.windows().backupCommands().remindIfDue();
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    QVERIFY(f.env.dialogs.questions.first().contains(QStringLiteral("10")));
    QVERIFY(QFileInfo::exists(f.archive));
}

void TestBackupWindows::reminderAtStartAfterAnUnencryptedBackup()
{
    BackupFixture f;
    // An unencrypted backup written today still triggers a reminder, and the reminder says the
    // last backup was not encrypted.
    QVERIFY(PracticeBackup::write(f.env.files(), f.env.clock, f.archive, std::nullopt));
    QVERIFY(f.env.dialogs.infos.isEmpty());
    f.windows().backupCommands().remindIfDue();
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    QVERIFY2(f.env.dialogs.questions.first().contains(QStringLiteral("není zašifrovaná")),
             qPrintable(f.env.dialogs.questions.first()));

    // An encrypted backup the same day ends the reminders.
    QVERIFY(PracticeBackup::write(f.env.files(), f.env.clock, f.archive, Passphrase));
    // After an encrypted backup on the same day, remindIfDue asks nothing more, so the question
    // count stays at one.
    f.windows().backupCommands().remindIfDue();
    QCOMPARE(f.env.dialogs.questions.size(), 1);
}

// QTEST_MAIN supplies main() with an application object for the widgets. The .moc include is
// needed because the Q_OBJECT test class is declared in this .cpp.
QTEST_MAIN(TestBackupWindows)
#include "tst_backupwindows.moc"
