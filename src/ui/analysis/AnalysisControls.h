// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QScrollBar;
class QSlider;
class QWidget;

namespace orvex {

class ColorPanel;
class GlassButton;
class GraphView;
class RadioGroup;

// The designed controls of the analysis window, each named as its object name. Built at design size
// (client area 1245 x 628): the graph across the top with the history panel over it, below from
// left to right the limit and minutes panel, range and zoom, the findings, the output list and its
// commands.
struct AnalysisControls
{
    GraphView *graphView; // the graph surface

    // History panel ("antropie": the measurement history).
    ColorPanel *historyPanel;
    QLineEdit *measurementCountEdit;   // number of measurements
    QLineEdit *chosenMeasurementEdit;  // chosen measurement
    QLineEdit *measurementDataCaption; // "Measurement data:"
    QLineEdit *chosenDateEdit;         // date of the chosen measurement ("ze dne": of the day)
    QScrollBar *historyPageBar;        // page of ten ("desítky": tens)
    QLineEdit *historyPageEdit;        // page caption
    RadioGroup *pageMeasurementChoice; // measurement of the page
    QList<QLabel *> historyDateLabels; // Datum1..Datum10: dates
    QList<QLabel *> historyTimeLabels; // DDatum1..DDatum10: times

    // Left panel.
    ColorPanel *leftPanel;
    GlassButton *overviewButton;      // "Overview": history panel on
    GlassButton *closeOverviewButton; // "Close Overview": history panel off
    GlassButton *reportButton;        // "Report": the shown measurement as a PDF
    GlassButton *ProgressCommand; // "Progress": the client's progress over time
    QLineEdit *measurementHeadingEdit; // heading
    QLineEdit *measurementDateEdit;    // date of the measurement
    ColorPanel *limitPanel;
    QLabel *limitCaption;    // "Limit:"
    QLineEdit *limitEdit;    // the limit as text
    QScrollBar *limitBar;
    QLabel *limitLabel;            // its position
    QLabel *limitPercentLabel;     // "%"
    QLabel *defaultMinutesCaption; // "Time in min.:"
    QLabel *defaultMinutesLabel;   // minutes per frequency
    QScrollBar *defaultMinutesBar;
    GlassButton *transferButton;     // "Transfer": close

    RadioGroup *rangeChoice;           // range: band 1 to 4
    RadioGroup *zoomChoice;            // "ZOOM"

    // Findings panel.
    ColorPanel *findingsPanel;
    QLabel *findingsRelevancyCaption; // "Relevancy" above the findings' sort buttons
    QLabel *findingsFrequencyCaption; // "Frequency"
    GlassButton *findingsByStrengthButton;
    GlassButton *findingsByFrequencyButton;
    QListWidget *findingsList;    // the findings
    QLabel *findingsCountCaption; // "Number of findings:"
    QLineEdit *viewCountEdit;  // findings in the view
    QLineEdit *allCountEdit;   // findings in all four bands
    QLineEdit *totalTimeCaption;   // "Oweral time: "
    QLineEdit *viewMinutesEdit;    // minutes of the view
    QLineEdit *allMinutesEdit;     // minutes of all
    GlassButton *insertOneButton;  // ">"
    GlassButton *insertViewButton; // ">>"
    GlassButton *insertAllButton;  // ">>>>"
    QLabel *outputRelevancyCaption;
    QLabel *outputFrequencyCaption;
    GlassButton *outputByStrengthButton;
    GlassButton *outputByFrequencyButton;

    QListWidget *outputList; // the output list

    // Output commands.
    ColorPanel *outputCommandsPanel;
    QLineEdit *outputCountCaption;  // "Number of findings:"
    QLineEdit *outputCountEdit;     // entries
    QLabel *outputMinutesCaption;   // "Oweral time: "
    QLineEdit *outputMinutesEdit;   // total minutes
    GlassButton *deleteLastButton;  // "Delete 1"
    GlassButton *deleteAllButton;   // "Delete all"
    GlassButton *pathogensButton;   // "Pathogens"
    ColorPanel *minutesEditorPanel; // minutes editor
    QLabel *entryMinutesCaption;
    QLabel *entryMinutesLabel;
    QScrollBar *entryMinutesBar;
    GlassButton *entryMinutesOkButton;

    // Pathogen view over the graph and the left part, hidden until "Pathogens".
    QListView *pathogenMatchList; // its lines come from a PathogenMatchModel
    ColorPanel *pathogenSortPanel;
    QSlider *pathogenGroupingSlider;   // 1 by output entry, 2 by pathogen ("seřadit": sort)
    GlassButton *closePathogensButton; // "X"
};

// Creates the controls on the window at their design geometry.
AnalysisControls buildAnalysisControls(QWidget *window);

} // namespace orvex
