// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupCommands.h"
#include "FontWarmUp.h"
#include "core/backup/RestoreJournal.h"
#include "core/procedures/AppContext.h"
#include "core/files/CodePage.h"
#include "core/files/CodePageChoice.h"
#include "core/files/DataLocation.h"
#include "core/files/UserConfig.h"
#include "core/platform/CommandLine.h"
#include "core/platform/LocationLock.h"
#include "core/settings/StartingLanguage.h"
#include "core/text/MessageNumbers.h"
#include "ui/windows/ErrorText.h"
#include "ui/windows/ProgramRestart.h"
#include "core/platform/EventLoopWaits.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/windows/QtDialogs.h"
#include "core/text/QtTranslations.h"
#include "ui/main/ProgramWindows.h"
#include "ui/main/MainWindow.h"
#include "ui/main/WindowCall.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The language of what is printed before the program has started on its data.
int languageBeforeStart(const QString &dataOption)
{
    return orvex::languageBeforeStart(orvex::LocationEnvironment::fromSystem(dataOption), QLocale::system());
}

// Read before any window, so that --help and --version work without a display.
orvex::CommandLine commandLine(int argc, char *argv[])
{
    const QCoreApplication arguments(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvex-scan"));
    return orvex::parseCommandLine(QCoreApplication::arguments(), languageBeforeStart);
}

// Where the data is, by the order of the data location; the code page of the session is set too.
orvex::Expected<orvex::StartingRoot> dataRoot(const orvex::LocationEnvironment &environment)
{
    const orvex::UserConfig config = orvex::readUserConfig(environment.configFile());
    orvex::CodePage::use(orvex::sessionCodePage(config.codePage));
    return orvex::startingRoot(environment, config.dataLocation);
}

// A data location that cannot be opened.
void printError(const orvex::Error &error, const QString &dataOption)
{
    std::fputs(qPrintable(orvex::errorText(error, languageBeforeStart(dataOption)) + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace orvex;
    const CommandLine line = commandLine(argc, argv);
    if (!line.reply.isEmpty()) {
        std::fputs(line.reply.toLocal8Bit().constData(), line.failed ? stderr : stdout);
        return line.failed ? 2 : 0;
    }
    // The backup commands run unattended: no window, so no QApplication either.
    if (line.task != CommandLine::Task::Start) {
        const QCoreApplication app(argc, argv);
        return BackupCommands::run(line, LocationEnvironment::fromSystem(line.dataLocation));
    }

    FontWarmUp fonts; // while the application connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex Scan"));
    QApplication::setApplicationVersion(QStringLiteral(ORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("eu.orvex_scan.orvexscan"));

    const LocationEnvironment environment = LocationEnvironment::fromSystem(line.dataLocation);
    const auto start = dataRoot(environment);
    if (!start) {
        printError(start.error(), line.dataLocation);
        return 1;
    }
    const DriveMap drives(start->driveRoot);
    SystemClock clock;
    MersenneRandom random;
    Look look; // filled by the main window's start-up
    QtDialogs dialogs(drives, look, environment);
    FileStore probe(drives);
    // One window per data location: a second start brings the first one forward.
    auto taken = LocationLock::take(drives.root(), LocationUse::Window);
    if (!taken) {
        if (taken.error().what == Problem::LocationHeldByWindow && WindowCall::callOpenWindow(drives.root()))
            return 0;
        fonts.finish();
        dialogs.information(errorText(taken.error(), chosenLanguage(probe, QLocale::system())));
        return 1;
    }
    std::optional<LocationLock> locationLock(std::move(*taken));
    // Before any data is used: a restore that a crash interrupted is completed (or undone).
    if (const Outcome unfinished = RestoreJournal::finishInterrupted(probe); !unfinished.ok()) {
        fonts.finish();
        dialogs.information(errorText(unfinished.error(), chosenLanguage(probe, QLocale::system())));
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
    const int language = chosenLanguage(context.settings(), QLocale::system());
    const QtTranslations qtTexts(language);
    // What needs no font is done while the font configuration is still being read.
    CurrentClient client;
    (void)Catalogue::instance();
    fonts.finish(); // the first dialog or window lays out text
    if (start->lost)
        dialogs.information(errorText(*start->lost, language));

    windows = std::make_unique<ProgramWindows>(context, look, client);
    std::optional<WindowCall> calls;
    calls.emplace(drives.root(), windows->main());
    // Looking the icon up in the desktop's icon themes reads every theme's index: that waits for the
    // event loop, after the main window is shown. Not sooner: the main window's start-up routine
    // runs the loop itself.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orvex-scan"),
                                                     QIcon(QStringLiteral(":/orvex-scan-256.png"))));
    });
    windows->backupCommands().remindIfDue();
    const int result = app.exec();
    calls.reset(); // before the window it brings forward
    windows.reset(); // before the context, look and client they refer to
    locationLock.reset(); // a restart finds the location free
    if (!ProgramRestart::startIfRequested())
        dialogs.information(Catalogue::instance().text(Msg::RestartFailed, language));
    return result;
}
