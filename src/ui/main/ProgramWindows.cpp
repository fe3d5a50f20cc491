// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"

#include "MainWindow.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/windows/Look.h"
#include "ui/windows/ProgramRestart.h"

#include <QCoreApplication>

namespace orvex {

// Members are built in declaration order: the printer, then the main window, then the backup
// commands, whose restart needs the main window. The record window is made in the body, after the
// main window is shown.
ProgramWindows::ProgramWindows(AppContext &context, Look &look, CurrentClient &client)
    : m_context(context)
    , m_look(look)
    , m_client(client)
    , m_main(std::make_unique<MainWindow>(context, look, client))
    , m_backupCommands(context, [&look] { return look.language; },
                       [this] {
                           // A fresh start reads the restored data, so nothing stale is shown or saved.
                           ProgramRestart::request(QCoreApplication::arguments().mid(1));
                           // The restart is requested first, with the arguments without the
                           // program name, and only then does the main window end the program.
                           m_main->endProgram();
                       })
{
    // The main window appears as soon as it is prepared; the hidden record window is built behind it.
    m_main->show();
    m_record = std::make_unique<ClientRecordWindow>(context, look, client);
    belongToMain(m_record.get());
    m_main->setRecordWindow(m_record.get());
    // Saves in the record window load the client through the main window. The pointer stays valid
    // because the record window is destroyed before the main window.
    m_record->setClientLoader([main = m_main.get()] { main->loadClient(); });
    // The main window gets getters, not windows. Each call builds its window on first use, and the
    // lambdas capture this, which owns the main window.
    m_main->setSettingsWindow([this]() -> SettingsWindow & { return settingsWindow(); });
    m_main->setAnalysisWindow([this]() -> AnalysisWindow & { return analysisWindow(); });
    m_main->setProgressWindow([this]() -> ProgressWindow & { return progressWindow(); });
    m_main->setReportPrinter(&m_printer);
    // Start-up finishes only after every link is set, so its work can already reach the record
    // window and the getters.
    m_main->finishStartUp();
}

ProgramWindows::~ProgramWindows() = default;

// The secondary windows belong to the main window: one task-bar entry, kept in front of it.
void ProgramWindows::belongToMain(QWidget *window) const
{
    // Passing Qt::Window with the new parent keeps the widget a separate top-level window rather
    // than embedding it in the main window.
    window->setParent(m_main.get(), window->windowFlags() | Qt::Window);
}

void ProgramWindows::buildSettingsWindows()
{
    // Built once: the first call of any of the four getters builds all four, and later calls
    // return at once.
    if (m_settings)
        return;
    m_settings = std::make_unique<SettingsWindow>(m_context, m_look, m_client);
    m_language = std::make_unique<LanguageWindow>(m_context, m_look, m_client);
    m_appearance = std::make_unique<AppearanceWindow>(m_context, m_look, m_client);
    m_dataLocation = std::make_unique<DataLocationWindow>(m_context, m_look, m_client);
    for (QWidget *window :
         std::initializer_list<QWidget *>{m_settings.get(), m_language.get(), m_appearance.get(), m_dataLocation.get()})
        belongToMain(window);
    MainWindow *main = m_main.get();
    const auto endProgram = [main] { main->endProgram(); };
    // The settings window receives three main-window commands: apply the settings, quit, and end
    // the program.
    m_settings->setMainCommands({[main] { main->applySettings(); }, [main] { main->quit(); }, endProgram});
    m_settings->setAppearanceWindow(m_appearance.get());
    m_settings->setLanguageWindow(m_language.get());
    m_settings->setBackupCommands(&m_backupCommands);
    m_appearance->setProgramEnd(endProgram);
    m_language->setProgramEnd(endProgram);
    m_settings->setDataLocationWindow(m_dataLocation.get());
    // The data location window restarts with the arguments it chooses, then ends the program like
    // the other settings windows.
    m_dataLocation->setRestart([endProgram](const QStringList &arguments) {
        ProgramRestart::request(arguments);
        endProgram();
    });
}

void ProgramWindows::buildAnalysisWindow()
{
    if (m_analysis)
        return;
    m_analysis = std::make_unique<AnalysisWindow>(m_context, m_look, m_client);
    belongToMain(m_analysis.get());
    MainWindow *main = m_main.get();
    m_analysis->setReportPrinter(&m_printer);
    // The analysis window refreshes the main result lists and switches the Export button through
    // the main window.
    m_analysis->setListRefresher([main] { main->fillResultLists(); });
    m_analysis->setExportSwitch([main](bool enabled) { main->enableExport(enabled); });
    // Going through progressWindow() builds the progress window on demand when it is first reached
    // from the analysis window. The frequency may be empty.
    m_analysis->setProgressOpener([this](std::optional<Progress::Frequency> frequency) {
        progressWindow().open(frequency);
    });
}

void ProgramWindows::buildProgressWindow()
{
    // Built once. Later calls return the existing window.
    if (m_progress)
        return;
    m_progress = std::make_unique<ProgressWindow>(m_context, m_look, m_client);
    belongToMain(m_progress.get());
}

} // namespace orvex
