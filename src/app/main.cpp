#include "core/foundation/AppContext.h"
#include "core/foundation/EventLoopWaits.h"
#include "core/main/Session.h"
#include "ui/foundation/QtDialogs.h"
#include "ui/main/MainWindows.h"
#include "ui/main/TForm1.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex Scan"));

    using namespace orvex;
    const DriveMap drives(DriveMap::defaultRoot());
    SystemClock clock;
    MersenneRandom random;
    QtDialogs dialogs(drives);
    FileStore probe(drives);
    std::unique_ptr<MainWindows> windows;
    // Every wait brings a minimised main window back, so that a long operation stays in view.
    EventLoopWaits waits([&probe] { return probe.exists(Setting::SlowPc.path); },
                         [&windows] {
                             if (windows && windows->main().isMinimized())
                                 windows->main().showNormal();
                         });
    AppContext context(drives, clock, random, waits, dialogs);
    Session session;

    windows = std::make_unique<MainWindows>(context, session);
    const int result = app.exec();
    windows.reset(); // before the context and session they refer to
    return result;
}
