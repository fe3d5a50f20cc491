// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/backup/PracticeBackupCommands.h"
#include "ui/report/ReportPrinter.h"

#include <memory>

class QWidget;

namespace orvex {

class AppContext;
class CurrentClient;
struct Look;
class MainWindow;
class ClientRecordWindow;
class SettingsWindow;
class LanguageWindow;
class AnalysisWindow;
class AppearanceWindow;
class DataLocationWindow;
class ProgressWindow;

// The program's windows. The main window is created first (its start-up routine runs while it is
// created) and shown, then the hidden record window. The other windows are hidden until a command
// opens them, so each is built the first time it is asked for: the settings window together with
// the language, appearance and data location windows it opens, the analysis and the progress
// window each on its own. Nothing is shown sooner for that: the main window appears without
// waiting for them.
class ProgramWindows
{
public:
    ProgramWindows(AppContext &context, Look &look, CurrentClient &client);
    ~ProgramWindows();

    MainWindow &main() const { return *m_main; }
    ClientRecordWindow &recordWindow() const { return *m_record; }
    SettingsWindow &settingsWindow() { return buildSettingsWindows(), *m_settings; }
    LanguageWindow &languageWindow() { return buildSettingsWindows(), *m_language; }
    AppearanceWindow &appearanceWindow() { return buildSettingsWindows(), *m_appearance; }
    DataLocationWindow &dataLocationWindow() { return buildSettingsWindows(), *m_dataLocation; }
    AnalysisWindow &analysisWindow() { return buildAnalysisWindow(), *m_analysis; }
    ProgressWindow &progressWindow() { return buildProgressWindow(), *m_progress; }
    PracticeBackupCommands &backupCommands() { return m_backupCommands; }

private:
    // Each builds its windows unless they are built, owned by the main window for the task bar, and
    // connects them.
    void buildSettingsWindows();
    void buildAnalysisWindow();
    void buildProgressWindow();
    void belongToMain(QWidget *window) const;

    AppContext &m_context;
    Look &m_look;
    CurrentClient &m_client;

    // Destroyed in reverse order of creation.
    SystemReportPrinter m_printer; // outlives the windows that print with it
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ClientRecordWindow> m_record;
    std::unique_ptr<SettingsWindow> m_settings;
    std::unique_ptr<LanguageWindow> m_language;
    std::unique_ptr<AppearanceWindow> m_appearance;
    std::unique_ptr<AnalysisWindow> m_analysis;
    std::unique_ptr<DataLocationWindow> m_dataLocation;
    std::unique_ptr<ProgressWindow> m_progress;
    PracticeBackupCommands m_backupCommands;
};

} // namespace orvex
