#pragma once

#include "MainControls.h"

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace orvex {

class AppContext;
struct Session;
class TForm2;
class TForm8;
class TForm27;

// The main window: the current client, the scan commands and the result lists. Its start-up
// routine reads the settings, applies the look and the language and checks the run marker.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1(AppContext &context, Session &session, QWidget *parent = nullptr);

    // The windows this one drives; created after it.
    void setRecordWindow(TForm2 *window) { m_recordWindow = window; }
    void setSettingsWindow(TForm8 *window) { m_settingsWindow = window; }
    void setAnalysisWindow(TForm27 *window) { m_analysisWindow = window; }

    // Ends the program; by default leaves the event loop. Tests observe it instead.
    void setTerminateHook(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // Catalogue text of the index in the current language, as this window reads it.
    QString FATisk(int index) const;

    // Commands that other windows trigger.
    void NactiklientClick();     // load the client of PRSAdresaAkt (not built yet: does nothing)
    void SoubAdrdatErrorClick(); // repair the client's results file name (not built yet)
    void SetSoubAdrdatClick();   // create an empty results file (not built yet)
    void ZapsatFrClick();        // fill the result lists (not built yet)
    void ExportTlClick();        // export the shown measurement (not built yet)
    void PoNastavClick();        // apply the settings files: register directory, scan and export values
    void TimerSouborAll();       // the short wait

    void KonecClick(); // quit, after the question

    void nastav_citlivostChange();
    void pricistChange();
    void PlusRifeChange();

    // Timer handlers.
    void TimerSouborTimer();
    void TimerFrkvTimer();
    void Timer1Timer();
    void TimerOdlozZapsatTimer();
    void TimerOknaTimer();

    void FormResize();

    bool startuji() const { return m_startuji; }
    bool otevrsoubor() const { return m_otevrsoubor; }
    int timerc() const { return m_timerc; }
    int LimitCate() const { return m_LimitCate; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *makeTimer(const char *name, int interval, void (TForm1::*handler)());
    void Language();
    void applyWindowLook();
    void applyAppearance();
    void applyFontSizes();
    void applyCaptions();
    void applyCommandCaptions();
    void reopenLastClient();
    void setWindowColor(const QColor &color);

    AppContext &m_context;
    Session &m_session;
    MainControls ui;

    QTimer *TimerSoubor;
    QTimer *TimerFrkv;
    QTimer *Timer1;
    QTimer *TimerOdlozZapsat; // delayed load of the last client
    QTimer *TimerOkna;        // delayed run-marker question

    TForm2 *m_recordWindow = nullptr;
    TForm8 *m_settingsWindow = nullptr;
    TForm27 *m_analysisWindow = nullptr;
    std::function<void()> m_terminate;

    bool m_startuji = false;    // start-up running
    bool m_otevrsoubor = false; // the current client was chosen with Open
    int m_timerc = 0;           // ticks of Timer1
    int m_LimitCate = 80;       // display limit in per cent
    QString m_AdrSmer;          // scratch path of the file name repair
};

} // namespace orvex
