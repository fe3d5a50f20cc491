// SPDX-License-Identifier: GPL-3.0-or-later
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
class PathogenMatchModel;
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

    // The main window's result lists, refreshed when the window closes with "Transfer".
    void setListRefresher(std::function<void()> refresh) { m_refreshLists = std::move(refresh); }
    // The main window's export command, which the pathogen lookup enables while there are entries.
    void setExportSwitch(std::function<void(bool)> enable) { m_enableExport = std::move(enable); }
    void setReportPrinter(ReportPrinter *printer) { m_printer = printer; }
    // The progress window, opened on the picked finding or output entry.
    using ProgressOpener = std::function<void(std::optional<Progress::Frequency>)>;
    void setProgressOpener(ProgressOpener open) { m_openProgress = std::move(open); }

    // Commands, in the orders the handlers run them.
    void prepare();               // opening: set up, load, build lists and graph, reset the history
    void loadOutputList();        // load the output list of the chosen measurement and show it
    void fillHistoryLabels();     // fill the history labels
    void clearHistoryLabels();    // clear the history labels
    void fillZoomItems();         // zoom items of the chosen range; item 0 selected
    void computeGraph();          // compute the curve and repaint
    void buildFindings();         // build the findings list of the range and zoom
    void showFindings();          // show the findings list
    void countFindings();         // count the findings and their minutes
    void sortFindings();          // order the findings (findingsOrder)
    void sortOutputList();        // order the output list (outputOrder)
    void saveAndShowOutputList(); // save, then show the output list
    void saveRecord();            // write the record to the client's results file
    void showOutputMinutes();     // total minutes of the output list
    void applyLimit();            // apply a new limit
    void lookUpPathogens();       // pathogen lookup of the output list
    void graphPause();            // the 100 ms pause

    // Handlers of the visible controls.
    void showOverview();
    void closeOverview();
    void printReport();   // the report of the shown measurement
    void ProgressClick(); // the progress over time
    void historyPageChanged();
    void pageMeasurementChosen(int item);
    void rangeChosen();
    void zoomChosen();
    void limitChanged();
    void defaultMinutesChanged();
    void entryMinutesChanged();
    void findingClicked();
    void outputEntryClicked();
    void insertOne();
    void insertView();
    void insertAll();
    void sortFindingsByStrength();
    void sortFindingsByFrequency();
    void sortOutputByStrength();
    void sortOutputByFrequency();
    void confirmEntryMinutes();
    void deleteLast();
    void deleteAll();
    void transferAndClose();
    void showPathogens();
    void pathogenGroupingChanged();
    void closePathogenView();
    void arrangeForSize();

    bool isStarted() const { return m_started; }
    int shownSlot() const { return m_shownSlot; }
    int findingsOrder() const { return m_findingsOrder; }
    int outputOrder() const { return m_outputOrder; }
    const OutputList::Rows &outputRows() const { return m_outputRows; }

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
    // The shown measurement becomes the current client's (shownSlot and shownDateTime).
    void publishMeasurement();
    void showPage();
    void hideMinutesEditor();
    void clearOutputDisplay();
    void setFindingsOrder(int position);
    void setOutputOrder(int position);
    void insertFindings(const QList<Findings::Finding> &findings, bool block);
    void showFull();
    int band() const;
    int zoom() const;
    int limit() const;
    Findings::View view() const;

    AnalysisControls ui;
    CommandGate *m_commands = nullptr; // everything that rebuilds, changes or hands over the lists
    ReportPrinter *m_printer = nullptr;
    PathogenMatchModel *m_pathogenMatches = nullptr; // the lines of pathogenMatchList
    std::function<void()> m_refreshLists;
    std::function<void(bool)> m_enableExport;
    ProgressOpener m_openProgress;

    bool m_started = false;        // false while Start sets the controls up
    bool m_smaller = false;        // "Smaller windows" applied (once: scaling again would shrink it further)
    bool m_ownChange = false;      // the window itself is changing the current client's measurement
    bool m_returnOnMeasurement = false; // set aside for another client's load
    bool m_transferred = false;    // "Transfer" has handed the list over: the close only hides
    int m_shownSlot = 1;
    int m_pageFirst = 1;
    int m_pageLast = 0;
    int m_findingsOrder = 2; // findings: 1 by strength, 2 by row
    int m_outputOrder = 2;   // output list: 1 by strength, 2 by frequency
    int m_pickedFinding = 0; // picked finding, from 1; 0 none
    int m_editedEntry = 0; // entry in the minutes editor, from 1; 0 while it is closed
    QList<Findings::Finding> m_findings; // VVHLnP of the chosen band and measurement
    OutputList::Rows m_outputRows{};     // output list of the shown measurement
};

} // namespace orvex
