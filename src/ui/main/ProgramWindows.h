#pragma once

#include "ui/backup/PracticeBackupCommands.h"
#include "ui/report/ReportPrinter.h"

#include <memory>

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

// The program's windows, created in the fixed order: the main window first (its start-up routine
// runs while it is created), then the record, settings, language, appearance, analysis and
// progress windows, all hidden. Only the main window is shown.
class ProgramWindows
{
public:
    ProgramWindows(AppContext &context, Look &look, CurrentClient &client);
    ~ProgramWindows();

    MainWindow &main() const { return *m_main; }
    ClientRecordWindow &recordWindow() const { return *m_record; }
    SettingsWindow &settingsWindow() const { return *m_settings; }
    LanguageWindow &languageWindow() const { return *m_language; }
    AppearanceWindow &appearanceWindow() const { return *m_appearance; }
    AnalysisWindow &analysisWindow() const { return *m_analysis; }
    DataLocationWindow &dataLocationWindow() const { return *m_dataLocation; }
    ProgressWindow &progressWindow() const { return *m_progress; }
    PracticeBackupCommands &backupCommands() { return m_backupCommands; }

private:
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
