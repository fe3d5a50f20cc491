// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExportWindowFixture.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QMap>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// The main window's commands that start a scan, an export, a client change or a window that saves.
const char *const GuardedCommands[] = {"Tlacitko", "GrafEdit", "FQToolopen", "ExportTl",  "FrequGENER", "Otevrit",
                                       "Novy",     "BtDelete", "EditN",      "Konec",     "Adresar"};
// The analysis window's commands that change or save its lists.
const char *const AnalysisCommands[] = {"vlozitAll", "vlozitAllAll", "SmazatAll", "PrepinacOUTP", "Zavrit"};
// The settings window's commands that save or replace files; the window may be open already.
const char *const SettingsCommands[] = {"Uloz", "BackupPractice", "RestorePractice", "DataPlace"};

// Everything a run of a command leaves that a nested command would change.
struct Trace
{
    int shortWaits = 0;
    int listWaits = 0;
    int ticks = 0;
    QStringList infos, questions, clientFinders, opened;
    QList<bool> windowsShown;
    QByteArray results;
    QMap<QByteArray, bool> enabled;
    QStringList enabledDuringTheWait;
};

// Presses `trigger` on a freshly loaded client, whose measurement has a program to export; `command`
// (none when empty) is clicked in the first wait of what it starts.
Trace run(const QByteArray &trigger, const QByteArray &command)
{
    ExportWindowFixture f;
    f.load();
    Trace trace;
    f.env.waits.duringNextWait([&] {
        for (const char *name : GuardedCommands) {
            if (f.control<GlassButton>(name)->isEnabled())
                trace.enabledDuringTheWait << QLatin1String(name);
        }
        for (const char *name : AnalysisCommands) {
            if (f.windows().analysisWindow().findChild<GlassButton *>(QLatin1String(name))->isEnabled())
                trace.enabledDuringTheWait << QLatin1String(name);
        }
        for (const char *name : SettingsCommands) {
            if (f.windows().settingsWindow().findChild<GlassButton *>(QLatin1String(name))->isEnabled())
                trace.enabledDuringTheWait << QLatin1String(name);
        }
        if (!command.isEmpty())
            f.click(command.constData());
    });
    f.click(trigger.constData());

    trace.shortWaits = f.env.waits.shortWaits;
    trace.listWaits = f.env.waits.listWaits;
    trace.ticks = f.env.waits.ticks_;
    trace.infos = f.env.dialogs.infos;
    trace.questions = f.env.dialogs.questions;
    trace.clientFinders = f.env.dialogs.clientFinders;
    trace.opened = f.env.dialogs.opened;
    trace.windowsShown = {f.windows().recordWindow().isVisible(), f.windows().settingsWindow().isVisible(),
                          f.windows().analysisWindow().isVisible()};
    trace.results = f.env.get(ResultsPath);
    for (const char *name : GuardedCommands)
        trace.enabled.insert(name, f.control<GlassButton>(name)->isEnabled());
    if (f.env.context().busy().isBusy())
        qFatal("the program stays busy");
    return trace;
}

} // namespace

class TestBusyCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandDuringAWaitIsRefused_data();
    void commandDuringAWaitIsRefused();
    void commandsComeBackAfterAFailure_data();
    void commandsComeBackAfterAFailure();
    void gateFollowsTheBusyState_data();
    void gateFollowsTheBusyState();
};

void TestBusyCommands::commandDuringAWaitIsRefused_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<QByteArray>("command");
    for (const char *command : GuardedCommands)
        QTest::addRow("export, then %s", command) << QByteArray("ExportTl") << QByteArray(command);
    for (const char *command : {"Otevrit", "Novy", "ExportTl", "FrequGENER", "GrafEdit"})
        QTest::addRow("scan, then %s", command) << QByteArray("Tlacitko") << QByteArray(command);
    QTest::addRow("generator, then Open") << QByteArray("FrequGENER") << QByteArray("Otevrit");
}

// While an export or a scan waits, every command that would start another one, change the client
// or save a list is disabled: a click does nothing, and the run ends exactly as without it, with the
// commands as they were.
void TestBusyCommands::commandDuringAWaitIsRefused()
{
    QFETCH(QByteArray, trigger);
    QFETCH(QByteArray, command);
    const Trace undisturbed = run(trigger, {});
    QCOMPARE(undisturbed.enabledDuringTheWait, QStringList());

    const Trace pressed = run(trigger, command);

    QCOMPARE(pressed.clientFinders, undisturbed.clientFinders);
    QCOMPARE(pressed.questions, undisturbed.questions);
    QCOMPARE(pressed.opened, undisturbed.opened);
    QCOMPARE(pressed.windowsShown, undisturbed.windowsShown);
    QCOMPARE(pressed.infos, undisturbed.infos);
    QCOMPARE(pressed.shortWaits, undisturbed.shortWaits);
    QCOMPARE(pressed.listWaits, undisturbed.listWaits);
    QCOMPARE(pressed.ticks, undisturbed.ticks);
    QVERIFY(pressed.results == undisturbed.results);
    QCOMPARE(pressed.enabled, undisturbed.enabled);
    QCOMPARE(pressed.enabledDuringTheWait, QStringList());
}

void TestBusyCommands::commandsComeBackAfterAFailure_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::newRow("export") << QByteArray("ExportTl");
    QTest::newRow("scan") << QByteArray("Tlacitko");
}

// A failing export or scan reports and ends: the program is idle and its commands are usable again.
void TestBusyCommands::commandsComeBackAfterAFailure()
{
    QFETCH(QByteArray, trigger);
    ExportWindowFixture f;
    if (trigger == "ExportTl")
        f.env.put(f.txtProgram() + QStringLiteral("\\blocker"), {}); // a directory in the program's place
    f.load();
    if (trigger == "Tlacitko")
        f.env.put(Setting::FreshScanRegister.path, QByteArray(100, '\1')); // not whole 96-byte records
    QMap<QByteArray, bool> before;
    for (const char *name : GuardedCommands)
        before.insert(name, f.control<GlassButton>(name)->isEnabled());
    f.env.dialogs.infos.clear();

    f.click(trigger.constData());

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(!f.env.context().busy().isBusy());
    for (const char *name : GuardedCommands) {
        const bool spent = trigger == "Tlacitko" && QByteArrayView(name) == "Tlacitko"; // one scan per load
        QCOMPARE(f.control<GlassButton>(name)->isEnabled(), before.value(name) && !spent);
    }
}

void TestBusyCommands::gateFollowsTheBusyState_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("command");
    for (const char *command : GuardedCommands)
        QTest::addRow("main window, %s", command) << QByteArray("main") << QByteArray(command);
    for (const char *command : AnalysisCommands)
        QTest::addRow("analysis window, %s", command) << QByteArray("analysis") << QByteArray(command);
    for (const char *command : SettingsCommands)
        QTest::addRow("settings window, %s", command) << QByteArray("settings") << QByteArray(command);
}

// Each command against each busy state: usable when idle, not while busy, nor while an inner stretch
// has ended and the outer one goes on; usable again once the outermost ends.
void TestBusyCommands::gateFollowsTheBusyState()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, command);
    ExportWindowFixture f;
    f.load();
    QWidget *const windows[] = {&f.windows().main(), &f.windows().analysisWindow(), &f.windows().settingsWindow()};
    QWidget *in = windows[window == "main" ? 0 : window == "analysis" ? 1 : 2];
    const GlassButton *button = in->findChild<GlassButton *>(QLatin1String(command));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    BusyState &busy = f.env.context().busy();
    {
        const BusyState::Scope outer(busy);
        QVERIFY(!button->isEnabled());
        {
            const BusyState::Scope inner(busy);
            QVERIFY(!button->isEnabled());
        }
        QVERIFY(!button->isEnabled());
    }
    QVERIFY(button->isEnabled());
}

QTEST_MAIN(TestBusyCommands)
#include "tst_busycommands.moc"
