// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsFixture.h"

#include "SampleClient.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace orvex::test {

// A Czech system, whatever the machine's: a practice with no language chosen speaks Czech, as the
// fixtures' texts expect.
WindowsFixture::WindowsFixture()
{
    look.system = QLocale(QLocale::Czech, QLocale::Czechia);
}

WindowsFixture::~WindowsFixture() = default;

void WindowsFixture::start()
{
    // Files put into env before this call are what the windows' start-up finds.
    m_windows = std::make_unique<ProgramWindows>(env.context(), look, client);
    main().setTerminateHook([this] { ++terminations; });
}

void WindowsFixture::restart()
{
    // The old windows are destroyed before the new ones are built, so the two sets never live side
    // by side over the same drive.
    m_windows.reset();
    start();
}

QList<const QWidget *> WindowsFixture::startWithEveryWindow()
{
    // The client is registered before the start so the record exists on disk when it is chosen and
    // loaded.
    registerSampleClient(env);
    start();
    client.chooseRecord(RecordPath);
    main().loadClient();
    // The clock moves on one hour (3600 seconds) between the load and the scan.
    env.clock.advanceSeconds(3600);
    main().startScan(); // opens the analysis window
    ProgramWindows &w = windows();
    w.recordWindow().prepare();
    w.settingsWindow().fillFromFiles();
    w.appearanceWindow().prepare();
    w.dataLocationWindow().open();
    main().ProgressClick();
    return {&main(), &w.recordWindow(), &w.analysisWindow(), &w.settingsWindow(), &w.appearanceWindow(),
            &w.languageWindow(), &w.dataLocationWindow(), &w.progressWindow()};
}

} // namespace orvex::test
