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
struct ClientRecord;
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

    // The windows this one drives; created after it.
    void setRecordWindow(ClientRecordWindow *window) { m_recordWindow = window; }
    void setSettingsWindow(SettingsWindow *window) { m_settingsWindow = window; }
    void setAnalysisWindow(AnalysisWindow *window) { m_analysisWindow = window; }
    void setProgressWindow(ProgressWindow *window) { m_progressWindow = window; }
    void setReportPrinter(ReportPrinter *printer) { m_printer = printer; }

    // Ends the program; by default leaves the event loop. Tests observe it instead.
    void setTerminateHook(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // Commands that other windows trigger.
    void NactiklientClick();     // load the client of PRSAdresaAkt: record, hand-over files, results
    void SoubAdrdatErrorClick(); // repair the client's results file name, publish the current client
    bool SetSoubAdrdatClick();   // create an empty results file when missing; false when it could not
    void ZapsatFrClick();        // fill the result lists from the selected measurement of KlientdataSc
    void ExportTlClick();        // export the shown measurement: programs, hand-over files, protocols
    void PoNastavClick();        // apply the settings files: register directory, scan and export values
    void TimerSouborAll();       // the short wait

    void KonecClick(); // quit, after the question
    // A planned end without a question: the run marker goes, so the next start does not ask.
    void endProgram();

    void TlacitkoClick(); // the scan of the current client
    void GrafEditClick(); // the analysis window
    void ZpravaClick();   // the report of the shown measurement
    void ProgressClick(); // the progress over time
    void enableExport(bool enabled); // the export command, switched by the analysis window
    void FQToolopenClick(); // export, then start the frequency tool (or open its download page)
    void FrequGENERClick(); // export, then start the generator program

    // Client commands of the left column.
    void OtevritClick(); // open: choose a record file and load it
    void NovyClick();    // new client in the record window
    void EditNClick();   // edit the current client in the record window
    void BtDeleteClick(); // delete a client through the record window
    void AdresarClick(); // the settings window

    void nastav_citlivostChange();
    void pricistChange();
    void PlusRifeChange();

    // Timer handlers.
    void TimerOdlozZapsatTimer();
    void TimerOknaTimer();

    void FormResize();

    bool startuji() const { return m_startuji; }
    bool otevrsoubor() const { return m_otevrsoubor; }
    int LimitCate() const { return m_LimitCate; }
    // A limit for the rest of the run (the analysis window's), not written to the settings; or the
    // stored one again, which the settings window reads at each opening. Shown at once.
    void setLimitCate(int percent)
    {
        m_LimitCate = percent;
        showLimit();
    }
    quint16 CekTimeOut() const { return m_CekTimeOut; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *makeTimer(const char *name, int interval, void (MainWindow::*handler)());
    void Language();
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
    void showRecord(const ClientRecord &record);
    void forgetCurrentRecord();
    bool loadResults();
    void finishLoad(bool scanUsable);
    // Scan and result lists (TForm1Scan.cpp, TForm1Lists.cpp).
    class ScanDisplay;
    void showStep(const QString &name);
    void hideStep();
    void scan();
    void showLimit();
    void clearResultLists();
    // Export and sibling programs (MainWindowExport.cpp).
    class ExportTrace;
    void connectExportCommands();
    ExportRequest exportRequest() const;
    void startSibling(const QString &program);
    void openExternally(const QString &target); // the desktop's "Open", telling when it failed

    MainControls ui;
    // The commands that start a scan, an export, a client change or a window that saves: none of
    // them starts while another such command waits.
    CommandGate *m_commands = nullptr;

    QTimer *TimerOdlozZapsat; // delayed load of the last client
    QTimer *TimerOkna;        // delayed run-marker question

    ClientRecordWindow *m_recordWindow = nullptr;
    SettingsWindow *m_settingsWindow = nullptr;
    AnalysisWindow *m_analysisWindow = nullptr;
    ProgressWindow *m_progressWindow = nullptr;
    ReportPrinter *m_printer = nullptr;
    std::function<void()> m_terminate;

    bool m_startuji = false;    // start-up running
    bool m_otevrsoubor = false; // the current client was chosen with Open
    int m_LimitCate = 80;       // display limit in per cent
    QString m_AdrSmer;          // scratch path of the file name repair
    quint16 m_CekTimeOut = 0;   // total minutes of the shown output list, read by the export
};

} // namespace orvex
