#pragma once

#include "AnalysisControls.h"
#include "core/analysis/Findings.h"
#include "core/analysis/OutputList.h"
#include "core/analysis/Progress.h"
#include "ui/windows/DesignedWindow.h"

#include <functional>
#include <optional>

namespace orvex {

class CommandGate;
class ReportPrinter;

// The analysis window: the client's measurement history, the graph of one band, the findings at the
// limit and the output list with minutes that the export writes. Created hidden at program start;
// the main window's Graph command shows it and runs Start. It works on the current client's record,
// keeps its own copy of the shown measurement's output list and writes that back into the record and
// the results file after every change. While it loads (its pauses process pending events) the
// program is busy: its commands that change or save the list wait until the copies are of the
// measurement shown.
class AnalysisWindow : public DesignedWindow
{
    Q_OBJECT

public:
    AnalysisWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

    // The main window's limit, which a change here alters for the rest of the run.
    void setLimitAccess(std::function<int()> read, std::function<void(int)> write);
    // The main window's result lists, refreshed when the window closes with "Transfer".
    void setListRefresher(std::function<void()> refresh) { m_refreshLists = std::move(refresh); }
    // The main window's export command, which the pathogen lookup enables while there are entries.
    void setExportSwitch(std::function<void(bool)> enable) { m_enableExport = std::move(enable); }
    void setReportPrinter(ReportPrinter *printer) { m_printer = printer; }
    // The progress window, opened on the picked finding or output entry.
    using ProgressOpener = std::function<void(std::optional<Progress::Frequency>)>;
    void setProgressOpener(ProgressOpener open) { m_openProgress = std::move(open); }

    // Commands, in the orders the handlers run them.
    void StartClick();            // opening: set up, load, build lists and graph, reset the history
    void NactSoubClick();         // load the output list of the chosen measurement and show it
    void VyplVRCHClick();         // fill the history labels
    void VynulVSEClick();         // clear the history labels
    void VyplnDetailClick();      // zoom items of the chosen range; item 0 selected
    void VypocitatGrafClick();    // compute the curve and repaint
    void FrequencyVyplClick();    // build the findings list of the range and zoom
    void TiskFrekvencyClick();    // show the findings list
    void PocetNalezuTlClick();    // count the findings and their minutes
    void FrSeradit();             // order the findings (Prepinac)
    void FrSeraditOUT();          // order the output list (PrepinacOUT)
    void FrequencyOUTtiskClick(); // save, then show the output list
    void TlUlozClick();           // write the record to the client's results file
    void ZapsatCelkovytimeC();    // total minutes of the output list
    void ZobrazFr();              // apply a new limit
    void FrequencyOUTPatogeny();  // pathogen lookup of the output list
    void TimerSouborGraf();       // the 100 ms pause

    // Handlers of the visible controls.
    void AntropieTlClick();
    void PrenosBtClick();
    void ZpravaTlClick(); // the report of the shown measurement
    void ProgressClick(); // the progress over time
    void DesiScrChange();
    void ZvolenemereniClick(int item);
    void RozsahFrekvenciClick();
    void RozsahFrekvenciDetailClick();
    void nastav_limitChange();
    void VychoziCasChange();
    void VychoziCas1Change();
    void FrequencyClick();
    void FrequencyOUTClick();
    void vlozitClick();
    void vlozitAllClick();
    void vlozitAllAllClick();
    void PrepinacPClick();
    void PrepinacFClick();
    void PrepinacOUTPClick();
    void PrepinacOUTPFClick();
    void VychoziCasOKClick();
    void Samazat1Click();
    void SmazatAllClick();
    void ZavritClick();
    void PatogenyTlClick();
    void SeradPatogenyChange();
    void ClosePatogenyClick();
    void FormResize();

    bool startujihotovo() const { return m_startujihotovo; }
    int Aktz() const { return m_Aktz; }
    int Prepinac() const { return m_Prepinac; }
    int PrepinacOUT() const { return m_PrepinacOUT; }
    const OutputList::Rows &VVHLOUT() const { return m_VVHLOUT; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Closing the window by its frame hands the output list over as "Transfer" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void connectControls();
    void orderKeyboard();
    void applyAccessibleNames();
    void transfer();
    void applyColors();
    void applyCaptions();
    void applyFonts();
    void placeWideParts();
    void placePathogenView();
    void hidePathogenView();
    void followClient();
    void followMeasurement();
    // The shown measurement becomes the current client's (Aktz and DatumKleint).
    void publishMeasurement();
    void showPage();
    void hideMinutesEditor();
    void clearOutputDisplay();
    void setPrepinac(int position);
    void setPrepinacOUT(int position);
    void insertFindings(const QList<Findings::Finding> &findings, bool block);
    void showFull();
    int band() const;
    int zoom() const;
    int limit() const;
    Findings::View view() const;

    AnalysisControls ui;
    CommandGate *m_commands = nullptr; // everything that rebuilds, changes or hands over the lists
    ReportPrinter *m_printer = nullptr;
    std::function<int()> m_readLimit;
    std::function<void(int)> m_writeLimit;
    std::function<void()> m_refreshLists;
    std::function<void(bool)> m_enableExport;
    ProgressOpener m_openProgress;

    bool m_startujihotovo = false; // false while Start sets the controls up
    bool m_smaller = false;        // "Smaller windows" applied (once: scaling again would shrink it further)
    bool m_ownChange = false;      // the window itself is changing the current client's measurement
    bool m_returnOnMeasurement = false; // set aside for another client's load
    bool m_transferred = false;    // "Transfer" has handed the list over: the close only hides
    int m_Aktz = 1;
    int m_Dolindx = 1;
    int m_Horindx = 0;
    int m_Prepinac = 2;    // findings: 1 by strength, 2 by row
    int m_PrepinacOUT = 2; // output list: 1 by strength, 2 by frequency
    int m_Pozadavek = 0;   // picked finding, from 1; 0 none
    int m_PozadavekOUT = 0; // entry in the minutes editor, from 1; 0 while it is closed
    QList<Findings::Finding> m_findings; // VVHLnP of the chosen band and measurement
    OutputList::Rows m_VVHLOUT{};        // output list of the shown measurement
};

} // namespace orvex
