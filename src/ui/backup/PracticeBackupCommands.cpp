// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeBackupCommands.h"

#include "core/backup/BackupReminder.h"
#include "core/backup/BackupTexts.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/text/Catalogue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/MessageNumbers.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/ErrorText.h"

#include <QCursor>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvex {

namespace {

// The user's documents folder; the home folder where a desktop keeps none.
QString documentsFolder()
{
    // writableLocation can name a folder that does not exist on disk, or give an empty string;
    // isDir is false in both cases, so the save and open dialogs start in the home folder instead.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A wait cursor while the archive is read or written: a practice takes seconds.
struct BusyCursor
{
    // The override cursor is pushed when the guard is made and popped when it goes out of scope,
    // so it is restored on every way out of that scope, including an early return.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

PracticeBackupCommands::PracticeBackupCommands(AppContext &context, std::function<int()> language,
                                               std::function<void()> restart)
    : m_context(context)
    , m_language(std::move(language))
    , m_restart(std::move(restart))
{
}

QString PracticeBackupCommands::text(int index) const
{
    // m_language is called on every lookup, so a language changed after construction is used for
    // the next text.
    return Catalogue::instance().text(index, m_language());
}

// The backups first, then every file, in both directions alike.
QString PracticeBackupCommands::backupFilters() const
{
    // ";;" separates filters in a Qt file dialog filter string, and the first filter is the one
    // selected at first.
    return text(Msg::BackupFileFilter) + QStringLiteral(";;") + text(Msg::AllFilesFilter);
}

void PracticeBackupCommands::backUp()
{
    // The suggested file name carries today's date taken from the context's clock, not the system
    // one.
    const QString suggested = documentsFolder() + QLatin1Char('/')
        + PracticeBackup::defaultFileName(m_context.clock().now().date());
    const QString archive = m_context.dialogs().saveFile(suggested, backupFilters());
    // An empty path means the save dialog was cancelled; nothing is written and nothing is said.
    if (archive.isEmpty())
        return;
    // Protection is asked only after a path is chosen. Cancelled ends the command, and any choice
    // other than Encrypted writes the archive with no passphrase.
    const BackupProtection protection = m_context.dialogs().backupProtection();
    if (protection.choice == BackupProtection::Choice::Cancelled)
        return;
    const bool encrypted = protection.choice == BackupProtection::Choice::Encrypted;
    // The lambda, called at once, limits the wait cursor to the write, so the message that follows
    // is shown with the normal cursor.
    const Expected<Manifest> written = [&] {
        BusyCursor busy;
        return PracticeBackup::write(m_context.files(), m_context.clock(), archive,
                                     encrypted ? std::optional<QString>(protection.passphrase) : std::nullopt);
    }();
    if (!written) {
        m_context.dialogs().information(errorText(written.error(), m_language()));
        return;
    }
    // The folder offered for opening is the parent of the path as it is shown to the user, not of
    // the internal one.
    const QString shown = m_context.files().drives().shownPath(archive);
    offerFolder(BackupTexts::backupDone(shown, *written, encrypted, m_language()), QFileInfo(shown).path());
}

void PracticeBackupCommands::offerFolder(const QString &message, const QString &folder)
{
    // choose returns the index of the pressed button. Only 0, the Open folder button, goes on; any
    // other result returns.
    if (m_context.dialogs().choose(message, {text(Msg::OpenFolder), text(Msg::Close)}) != 0)
        return;
    if (const Outcome opened = m_context.dialogs().openExternally(folder); !opened.ok())
        m_context.dialogs().information(errorText(opened.error(), m_language()));
}

void PracticeBackupCommands::restore()
{
    // Every file is offered: a backup renamed by hand is still one, and the check tells any other apart.
    const QString archive = m_context.dialogs().openFile(documentsFolder(), backupFilters());
    if (archive.isEmpty())
        return;
    FileStore &files = m_context.files();
    // Each attempt checks the same archive afresh under the wait cursor, differing only in the
    // passphrase passed.
    const auto prepare = [&](const std::optional<QString> &passphrase) {
        BusyCursor busy;
        return PracticeRestore::prepare(files, m_context.clock(), archive, passphrase);
    };
    // The first attempt has no passphrase. An unencrypted archive can succeed at once, while an
    // encrypted one reports PassphraseNeeded or WrongPassphrase and enters the loop.
    Expected<RestorePlan> plan = prepare(std::nullopt);
    // An encrypted archive: its passphrase is asked for, and asked again while it is wrong.
    while (!plan && (plan.error().what == Problem::PassphraseNeeded || plan.error().what == Problem::WrongPassphrase)) {
        // The first request is not preceded by a message; only a rejected passphrase is reported
        // before asking again.
        if (plan.error().what == Problem::WrongPassphrase)
            m_context.dialogs().information(errorText(plan.error(), m_language()));
        const std::optional<QString> passphrase = m_context.dialogs().archivePassphrase(archive);
        // No value means the passphrase window was cancelled; the restore ends without a message.
        if (!passphrase)
            return;
        plan = prepare(passphrase);
    }
    // Any other failure, from the first attempt or after a passphrase, is reported and ends the
    // restore.
    if (!plan) {
        m_context.dialogs().information(errorText(plan.error(), m_language()));
        return;
    }
    // Nothing is replaced until the user answers yes to the summary; a no discards the prepared
    // plan and its result is ignored.
    const QString summary = BackupTexts::restoreSummary(files, *plan, m_language());
    if (!m_context.dialogs().question(summary + QStringLiteral("\n\n") + text(Msg::RestoreQuestion))) {
        (void)PracticeRestore::discard(files, *plan); // a copy left behind is cleared by the next restore
        return;
    }
    if (const Outcome outcome = PracticeRestore::commit(files, *plan); !outcome.ok()) {
        m_context.dialogs().information(errorText(outcome.error(), m_language()));
        return;
    }
    // A switched folder whose kept copy still exists after the commit is listed by its shown path.
    // The folder of the first one is offered for opening.
    QStringList kept;
    for (const FolderSwitch &folder : plan->folders) {
        if (files.exists(folder.kept))
            kept << files.drives().shownPath(folder.kept);
    }
    const QString done = text(Msg::RestoreDone);
    if (kept.isEmpty())
        m_context.dialogs().information(done);
    else
        offerFolder(done + QStringLiteral("\n\n") + text(Msg::RestoreKeeps) + QLatin1Char('\n') + kept.join(QLatin1Char('\n')),
                    QFileInfo(kept.constFirst()).path());
    // The restart follows every successful commit, whether or not folders were kept, and only
    // after the final message has been closed.
    m_restart();
}

void PracticeBackupCommands::remindIfDue()
{
    const std::optional<BackupReminder::Due> due =
        BackupReminder::due(m_context.files(), m_context.clock().now().date());
    if (!due)
        return;
    // There are three cases. With no daysSince no backup is known, and the Never text is used.
    // Overdue gives the number of days. Otherwise the last backup was unencrypted, and its date is
    // shown in short locale form.
    const QString question = !due->daysSince ? text(Msg::BackupReminderNever)
        : due->overdue                       ? text(Msg::BackupReminderDays).arg(*due->daysSince)
                                             : text(Msg::BackupReminderUnencrypted)
                                                   .arg(LocaleFormat::shortDate(*due->unencrypted));
    // A yes runs the same backUp as the menu command, with its own dialogs and cancellations.
    if (m_context.dialogs().question(question))
        backUp();
}

} // namespace orvex
