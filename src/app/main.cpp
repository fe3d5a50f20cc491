#include "core/foundation/AppContext.h"
#include "core/foundation/EventLoopWaits.h"
#include "ui/foundation/QtDialogs.h"

#include <QApplication>
#include <QWidget>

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
    EventLoopWaits waits([&probe] { return probe.exists(Setting::SlowPc.path); });
    AppContext context(drives, clock, random, waits, dialogs);

    QWidget placeholder;
    placeholder.show();
    return app.exec();
}
