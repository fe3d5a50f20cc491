// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupCommands.h"

#include "core/backup/BackupTexts.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "core/files/FileStore.h"
#include "core/platform/Clock.h"
#include "core/platform/CommandLine.h"
#include "core/settings/StartingLanguage.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/ErrorText.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

namespace orvex::BackupCommands {

namespace {

// A wrong command line ends with 2 before any data is read.
enum Status { Success = 0, Failed = 1, NotConfirmed = 3 };

int fail(const QString &line, int status)
{
    QTextStream(stderr) << line << Qt::endl;
    return status;
}

// A program path stays one; any other path is taken from the working directory.
QString archivePath(const QString &argument)
{
    return DriveMap::isDrivePath(argument) ? argument : QFileInfo(argument).absoluteFilePath();
}

} // namespace

int run(const CommandLine &line, const DriveMap &drives)
{
    FileStore files(drives);
    const int language = chosenLanguage(files, QLocale::system());

    // Before any data is read: a switch that a crash interrupted is completed first.
    if (const Outcome outcome = RestoreJournal::finishInterrupted(files); !outcome.ok())
        return fail(errorText(outcome.error(), language), Failed);

    SystemClock clock;
    const QString archive = archivePath(line.archive);
    QTextStream out(stdout);
    if (line.task == CommandLine::Task::Backup) {
        const Expected<Manifest> written = PracticeBackup::write(files, clock, archive);
        if (!written)
            return fail(errorText(written.error(), language), Failed);
        out << BackupTexts::backupDone(archive, *written, language) << Qt::endl;
        return Success;
    }

    const Expected<RestorePlan> plan = PracticeRestore::prepare(files, clock, archive);
    if (!plan)
        return fail(errorText(plan.error(), language), Failed);
    out << BackupTexts::restoreSummary(files, *plan, language) << Qt::endl;
    if (!line.confirmed) {
        (void)PracticeRestore::discard(files, *plan); // a copy left behind is cleared by the next restore
        return fail(Catalogue::instance().text(Msg::RestoreNeedsYes, language), NotConfirmed);
    }
    if (const Outcome outcome = PracticeRestore::commit(files, *plan); !outcome.ok())
        return fail(errorText(outcome.error(), language), Failed);
    out << Catalogue::instance().text(Msg::RestoreDone, language) << Qt::endl;
    return Success;
}

} // namespace orvex::BackupCommands
