#include "BackupCommands.h"

#include "core/backup/BackupTexts.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/backup/RestoreJournal.h"
#include "core/files/Settings.h"
#include "core/platform/Clock.h"
#include "core/settings/LanguageChoice.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/ErrorText.h"

#include <QFileInfo>
#include <QTextStream>

namespace orvex::BackupCommands {

namespace {

const QString BackupOption = QStringLiteral("--backup");
const QString RestoreOption = QStringLiteral("--restore");
const QString YesOption = QStringLiteral("--yes");

enum Status { Success = 0, Failed = 1, Usage = 2, NotConfirmed = 3 };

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

bool requested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == BackupOption || argument == RestoreOption)
            return true;
    }
    return false;
}

int run(const QStringList &arguments, const DriveMap &drives)
{
    FileStore files(drives);
    const int language = qBound(0, Settings(files).integer(Setting::Language), LanguageChoice::Count - 1);
    const QStringList options = arguments.mid(1);
    const bool backup = options.size() == 2 && options.first() == BackupOption;
    const bool confirmed = options.size() == 3 && options.at(2) == YesOption;
    const bool restore = (options.size() == 2 || confirmed) && options.first() == RestoreOption;
    if (!backup && !restore)
        return fail(Catalogue::instance().text(Msg::BackupCommandUsage, language), Usage);

    // Before any data is read: a switch that a crash interrupted is completed first.
    if (const Outcome outcome = RestoreJournal::finishInterrupted(files); !outcome.ok())
        return fail(errorText(outcome.error(), language), Failed);

    SystemClock clock;
    const QString archive = archivePath(options.at(1));
    QTextStream out(stdout);
    if (backup) {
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
    if (!confirmed) {
        (void)PracticeRestore::discard(files, *plan); // a copy left behind is cleared by the next restore
        return fail(Catalogue::instance().text(Msg::RestoreNeedsYes, language), NotConfirmed);
    }
    if (const Outcome outcome = PracticeRestore::commit(files, *plan); !outcome.ok())
        return fail(errorText(outcome.error(), language), Failed);
    out << Catalogue::instance().text(Msg::RestoreDone, language) << Qt::endl;
    return Success;
}

} // namespace orvex::BackupCommands
