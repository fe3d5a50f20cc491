// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainControls.h"
#include "core/files/Settings.h"
#include "ui/windows/DesignedWindow.h"

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace orvex {

class CommandGate;
class ClientRecordWindow;
struct ExportRequest;
class SettingsWindow;
class AnalysisWindow;
class ProgressWindow;
class ReportPrinter;

// The main window: the current client, the scan commands and the result lists. Its start-up
// routine reads the settings, applies the look and the language and checks the run marker. It
// tells the user of the settings files that failed, for every window.
class MainWindow : public DesignedWindow, public SettingsObserver
{
    Q_OBJECT

public:
    MainWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);
    ~MainWindow() override;

    void settingsProblem(const Error &error) override { report(error); }

    // The windows this one drives; created after it. Those hidden at the start come through a
    // function that builds them the first time they are needed.
    void setRecordWindow(ClientRecordWindow *window) { m_recordWindow = window; }
    void setSettingsWindow(std::function<SettingsWindow &()> window) { m_settingsWindow = std::move(window); }
    void setAnalysisWindow(std::function<AnalysisWindow &()> window) { m_analysisWindow = std::move(window); }
    void setProgressWindow(std::function<ProgressWindow &()> window) { m_progressWindow = std::move(window); }
    void setReportPrinter(ReportPrinter *printer) { m_printer = printer; }

    // Ends the program; by default leaves the event loop. Tests observe it instead.
    void setTerminateHook(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // Commands that other windows trigger.
    void loadClient();               // load the client of recordPath: record, hand-over files, results
    void fillResultLists();          // fill the result lists from the selected measurement of resultsRecord
    void exportMeasurement();        // export the shown measurement: programs, hand-over files, protocols
    void applySettings();            // apply the settings files: register directory, scan and export values
    void shortWait();                // the short wait
    // Once the prepared window is shown: what the start-up routine put off, the settings refresh's
    // wait and the run marker.
    void finishStartUp();

    void quit(); // quit, after the question
    // A planned end without a question: the run marker goes, so the next start does not ask.
    void endProgram();

    void startScan();     // the scan of the current client
    void openAnalysis();  // the analysis window
    void printReport();   // the report of the shown measurement
    void ProgressClick(); // the progress over time
    void enableExport(bool enabled); // the export command, switched by the analysis window
    void openFrequencyTool(); // export, then start the frequency tool (or open its download page)
    void startGenerator();    // export, then start the generator program

    // Client commands of the left column.
    void openClient();   // open: choose a record file and load it
    void newClient();    // new client in the record window
    void editClient();   // edit the current client in the record window
    void deleteClient(); // delete a client through the record window
    void openSettings(); // the settings window

    void sensitivityChanged();
    void plusMinutesChanged();
    void exportMinutesChanged();

    // Timer handlers.
    void reopenLastClientLater();
    void askRunMarkerQuestion();

    void arrangeForSize();

    bool isStarting() const { return m_starting; }
    quint16 outputMinutes() const { return m_outputMinutes; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class ProcedureDisplay;
    QTimer *makeTimer(const char *name, int interval, void (MainWindow::*handler)());
    void applyLanguage();
    void applyWindowLook();
    void applyAppearance();
    void applyFontSizes();
    void applyCaptions();
    void applyAccessibleNames();
    void orderKeyboard();
    void applyCommandCaptions();
    void reopenLastClient();
    // Client steps (TForm1Client.cpp).
    void connectClientCommands();
    void showToday();
    ClientRecordWindow &showRecordWindow();
    void resetClientDisplay();
    // Scan and result lists (TForm1Scan.cpp, TForm1Lists.cpp).
    void showStep(const QString &name);
    void hideStep();
    // A fixed diagnostic of a load or a scan, worded in the language; a trace line as it is.
    void showNotice(const QString &code);
    void scan();
    void showLimit();
    void clearResultLists();
    // Export and sibling programs (MainWindowExport.cpp).
    void connectExportCommands();
    ExportRequest exportRequest() const;
    void startSibling(const QString &program);
    void openExternally(const QString &target); // the desktop's "Open", telling why when it failed

    MainControls ui;
    // The commands that start a scan, an export, a client change or a window that saves: none of
    // them starts while another such command waits.
    CommandGate *m_commands = nullptr;

    QTimer *reopenTimer;      // delayed load of the last client
    QTimer *runMarkerTimer;   // delayed run-marker question

    ClientRecordWindow *m_recordWindow = nullptr;
    std::function<SettingsWindow &()> m_settingsWindow;
    std::function<AnalysisWindow &()> m_analysisWindow;
    std::function<ProgressWindow &()> m_progressWindow;
    ReportPrinter *m_printer = nullptr;
    std::function<void()> m_terminate;

    bool m_starting = false;     // start-up running
    bool m_startUpWaitPending = false; // the start-up's short wait, done once the window is shown
    quint16 m_outputMinutes = 0; // total minutes of the shown output list, read by the export
};

} // namespace orvex
