// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupCommands.h"

#include "TerminalPassphrase.h"
#include "core/backup/BackupTexts.h"
#include "core/backup/Passphrase.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "core/files/CodePage.h"
#include "core/files/CodePageChoice.h"
#include "core/files/DataLocation.h"
#include "core/files/FileStore.h"
#include "core/files/UserConfig.h"
#include "core/platform/Clock.h"
#include "core/platform/CommandLine.h"
#include "core/platform/LocationLock.h"
#include "core/settings/StartingLanguage.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/ErrorText.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <optional>

namespace orvex::BackupCommands {

namespace {

// A wrong command line ends with 2 before any data is read; so does a backup with nothing to say
// how to encrypt it.
enum Status { Success = 0, Failed = 1, Incomplete = 2, NotConfirmed = 3 };

// A passphrase file holds one line; more is no passphrase file.
constexpr qint64 MaxPassphraseFileBytes = 4096;

int fail(const QString &line, int status)
{
    QTextStream(stderr) << line << Qt::endl;
    return status;
}

// A program path stays one; any other path is taken from the working directory.
QString givenPath(const QString &argument)
{
    return DriveMap::isDrivePath(argument) ? argument : QFileInfo(argument).absoluteFilePath();
}

// The passphrase, or the line that says why there is none, with the exit status.
struct PassphraseOrRefusal
{
    std::optional<QString> passphrase;
    QString refusal = {}; // empty: passphrase is what there is (none for an unencrypted backup)
    int status = Failed;
};

class Commands
{
public:
    Commands(const CommandLine &line, const DriveMap &drives)
        : m_line(line)
        , m_files(drives)
        , m_language(chosenLanguage(m_files, QLocale::system()))
    {
    }

    int run()
    {
        // A restore holds the location throughout: an open window would write its data back over the
        // restored files. A backup only reads and may run beside the window, which completed any
        // interrupted switch at its start; otherwise that is done first, under the lock, and never
        // beside a restore.
        auto taken = LocationLock::take(m_files.drives().root(), LocationUse::Restore);
        const bool besideWindow = !taken && taken.error().what == Problem::LocationHeldByWindow;
        if (!taken && !(besideWindow && m_line.task == CommandLine::Task::Backup))
            return fail(errorText(taken.error(), m_language), Failed);
        std::optional<LocationLock> lock;
        if (taken)
            lock.emplace(std::move(*taken));
        // Before any data is read: a switch that a crash interrupted is completed first.
        if (!besideWindow) {
            if (const Outcome outcome = RestoreJournal::finishInterrupted(m_files); !outcome.ok())
                return fail(errorText(outcome.error(), m_language), Failed);
        }
        if (m_line.task == CommandLine::Task::Backup) {
            lock.reset(); // a window may start meanwhile
            return backUp();
        }
        return restore();
    }

private:
    QString text(int index) const { return Catalogue::instance().text(index, m_language); }
    PassphraseOrRefusal refusal(const Error &error) const { return {std::nullopt, errorText(error, m_language)}; }

    // The first line of the passphrase file; none when the command line names no file.
    PassphraseOrRefusal fromFile() const
    {
        if (m_line.passphraseFile.isEmpty())
            return {};
        const QString file = givenPath(m_line.passphraseFile);
        const Expected<QByteArray> content = m_files.read(file, MaxPassphraseFileBytes);
        if (!content)
            return refusal(content.error());
        const Expected<QString> passphrase = Passphrase::fromFileContent(*content, file);
        if (!passphrase)
            return refusal(passphrase.error());
        return {*passphrase};
    }

    // A new backup's passphrase: from the file, else typed twice on the terminal; with neither only
    // --no-encryption writes an archive, and then deliberately without one.
    PassphraseOrRefusal forBackup() const
    {
        if (m_line.unencrypted)
            return {};
        PassphraseOrRefusal chosen = fromFile();
        if (!chosen.refusal.isEmpty())
            return chosen;
        if (!chosen.passphrase) {
            if (!TerminalPassphrase::available())
                return {std::nullopt, text(Msg::BackupNeedsPassphrase), Incomplete};
            chosen.passphrase = TerminalPassphrase::ask(text(Msg::PassphrasePrompt));
            const std::optional<QString> again =
                chosen.passphrase ? TerminalPassphrase::ask(text(Msg::PassphraseRepeatPrompt)) : std::nullopt;
            if (!again || *again != *chosen.passphrase)
                return {std::nullopt, text(Msg::PassphrasesDiffer)};
        }
        if (const Outcome fit = Passphrase::checkNew(*chosen.passphrase); !fit.ok())
            return refusal(fit.error());
        return chosen;
    }

    int backUp()
    {
        const PassphraseOrRefusal key = forBackup();
        if (!key.refusal.isEmpty())
            return fail(key.refusal, key.status);
        const QString archive = givenPath(m_line.archive);
        SystemClock clock;
        const Expected<Manifest> written = PracticeBackup::write(m_files, clock, archive, key.passphrase);
        if (!written)
            return fail(errorText(written.error(), m_language), Failed);
        QTextStream(stdout) << BackupTexts::backupDone(m_files.drives().shownPath(archive), *written,
                                                       key.passphrase.has_value(), m_language)
                            << Qt::endl;
        return Success;
    }

    int restore()
    {
        const PassphraseOrRefusal key = fromFile();
        if (!key.refusal.isEmpty())
            return fail(key.refusal, key.status);
        const QString archive = givenPath(m_line.archive);
        SystemClock clock;
        Expected<RestorePlan> plan = PracticeRestore::prepare(m_files, clock, archive, key.passphrase);
        // An encrypted archive and no passphrase file: asked for on the terminal, once.
        if (!plan && plan.error().what == Problem::PassphraseNeeded && !key.passphrase
            && TerminalPassphrase::available()) {
            const std::optional<QString> typed = TerminalPassphrase::ask(text(Msg::PassphrasePrompt));
            if (typed)
                plan = PracticeRestore::prepare(m_files, clock, archive, typed);
        }
        if (!plan)
            return fail(errorText(plan.error(), m_language), Failed);
        QTextStream out(stdout);
        out << BackupTexts::restoreSummary(m_files, *plan, m_language) << Qt::endl;
        if (!m_line.confirmed) {
            (void)PracticeRestore::discard(m_files, *plan); // a copy left behind is cleared by the next restore
            return fail(text(Msg::RestoreNeedsYes), NotConfirmed);
        }
        if (const Outcome outcome = PracticeRestore::commit(m_files, *plan); !outcome.ok())
            return fail(errorText(outcome.error(), m_language), Failed);
        out << text(Msg::RestoreDone) << Qt::endl;
        return Success;
    }

    const CommandLine &m_line;
    FileStore m_files;
    int m_language;
};

// The drive root the command works on. Nothing is made for a backup, which reads what is there; a
// restore makes a new location only for an archive that passed its checks as far as they go
// without its passphrase.
Expected<QString> driveRoot(const CommandLine &line, const LocationEnvironment &environment)
{
    const UserConfig config = readUserConfig(environment.configFile());
    CodePage::use(sessionCodePage(config.codePage));
    const auto foreseen = foreseenStartingRoot(environment, config.dataLocation);
    if (!foreseen || line.task == CommandLine::Task::Backup || QFileInfo(foreseen->driveRoot).isDir())
        return foreseen ? Expected<QString>(foreseen->driveRoot) : Expected<QString>(foreseen.error());
    const auto checked = PracticeRestore::verify(FileStore(DriveMap(foreseen->driveRoot)), givenPath(line.archive),
                                                 std::nullopt);
    if (!checked && checked.error().what != Problem::PassphraseNeeded)
        return checked.error();
    const auto made = startingRoot(environment, config.dataLocation);
    return made ? Expected<QString>(made->driveRoot) : Expected<QString>(made.error());
}

} // namespace

int run(const CommandLine &line, const LocationEnvironment &environment)
{
    const Expected<QString> root = driveRoot(line, environment);
    if (!root)
        return fail(errorText(root.error(), languageBeforeStart(environment, QLocale::system())), Failed);
    return Commands(line, DriveMap(*root)).run();
}

} // namespace orvex::BackupCommands
