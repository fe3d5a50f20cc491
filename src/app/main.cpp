#include "BackupCommands.h"
#include "core/backup/RestoreJournal.h"
#include "ui/windows/ErrorText.h"
#include "ui/windows/AppContext.h"
#include "core/platform/EventLoopWaits.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/windows/QtDialogs.h"
#include "ui/windows/QtTranslations.h"
#include "ui/main/ProgramWindows.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QProcess>

#include <memory>

int main(int argc, char *argv[])
{
    using namespace orvex;
    // The backup commands run unattended: no window, so no QApplication either.
    if (BackupCommands::requested(argc, argv)) {
        QCoreApplication app(argc, argv);
        return BackupCommands::run(QCoreApplication::arguments(), DriveMap(DriveMap::defaultRoot()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex Scan"));
    QApplication::setApplicationVersion(QStringLiteral(ORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvex-scan"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orvex-scan"),
                                                 QIcon(QStringLiteral(":/orvex-scan-256.png"))));

    const DriveMap drives(DriveMap::defaultRoot());
    SystemClock clock;
    MersenneRandom random;
    Look look; // filled by the main window's start-up
    QtDialogs dialogs(drives, look);
    FileStore probe(drives);
    // Before any data is used: a restore that a crash interrupted is completed (or undone).
    if (Outcome unfinished = RestoreJournal::finishInterrupted(probe)) {
        dialogs.information(errorText(*unfinished, Settings(probe).integer(Setting::Language)));
        return 1;
    }
    std::unique_ptr<ProgramWindows> windows;
    // Every wait brings a minimised main window back, so that a long operation stays in view.
    EventLoopWaits waits([&probe] { return probe.exists(Setting::SlowPc.path); },
                         [&windows] {
                             if (windows && windows->main().isMinimized())
                                 windows->main().showNormal();
                         });
    AppContext context(drives, clock, random, waits, dialogs);
    // Before any window: the dialogs of the start-up already speak the chosen language.
    installQtTranslations(app, context.settings().integer(Setting::Language));
    CurrentClient client;

    windows = std::make_unique<ProgramWindows>(context, look, client);
    windows->backupCommands().remindIfDue();
    const int result = app.exec();
    const bool restart = windows->restartRequested();
    windows.reset(); // before the context, look and client they refer to
    // After a restore: a fresh start reads the restored data, so nothing stale is shown or saved.
    if (restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    return result;
}
