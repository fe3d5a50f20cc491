#pragma once

#include <QList>

class QLabel;
class QLineEdit;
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
    GraphView *PaintBox1; // the graph surface

    // History panel ("antropie": the measurement history).
    ColorPanel *PanelAntropie;
    QLineEdit *Pocetmereni; // number of measurements
    QLineEdit *Volbamereni; // chosen measurement
    QLineEdit *Dattxt;      // "Measurement data:"
    QLineEdit *Zedne;       // date of the chosen measurement ("ze dne": of the day)
    QScrollBar *DesiScr;    // page of ten ("desítky": tens)
    QLineEdit *DesiTxtx;    // page caption
    RadioGroup *Zvolenemereni; // measurement of the page
    QList<QLabel *> Datum;  // Datum1..Datum10: dates
    QList<QLabel *> DDatum; // DDatum1..DDatum10: times

    // Left panel.
    ColorPanel *Panel1;
    GlassButton *AntropieTl; // "Overview": history panel on
    GlassButton *PrenosBt;   // "Close Overview": history panel off
    GlassButton *ZpravaTl;   // "Report": the shown measurement as a PDF
    GlassButton *ProgressCommand; // "Progress": the client's progress over time
    QLineEdit *Edit3;        // heading
    QLineEdit *Edit4;        // date of the measurement
    ColorPanel *Panel4;
    QLabel *Citlivos_popis4; // "Limit:"
    QLineEdit *Celkovytime;  // the limit as text
    QScrollBar *nastav_limit;
    QLabel *limit_ukazatel;  // its position
    QLabel *LimitProcenta;   // "%"
    QLabel *VychoziCasL;     // "Time in min.:"
    QLabel *VychoziCasC;     // minutes per frequency
    QScrollBar *VychoziCas;
    GlassButton *Zavrit;     // "Transfer": close

    RadioGroup *RozsahFrekvenci;       // range: band 1 to 4
    RadioGroup *RozsahFrekvenciDetail; // "ZOOM"

    // Findings panel.
    ColorPanel *Panel3;
    QLabel *Preference;  // "Relevancy" above the findings' sort buttons
    QLabel *Frekvence;   // "Frequency"
    GlassButton *PrepinacP;
    GlassButton *PrepinacF;
    QListWidget *Frequency; // the findings
    QLabel *PocetNalezuLbl; // "Number of findings:"
    QLineEdit *PocetNalezu;    // findings in the view
    QLineEdit *PocetNalezuAll; // findings in all four bands
    QLineEdit *CelkovytimeCapt; // "Oweral time: "
    QLineEdit *CelkovyTime11;   // minutes of the view
    QLineEdit *CelkovyTime1;    // minutes of all
    GlassButton *vlozit;        // ">"
    GlassButton *vlozitAll;     // ">>"
    GlassButton *vlozitAllAll;  // ">>>>"
    QLabel *PreferenceOUT;
    QLabel *FrekvenceOUT;
    GlassButton *PrepinacOUTP;
    GlassButton *PrepinacOUTPF;

    QListWidget *FrequencyOUT; // the output list

    // Output commands.
    ColorPanel *Panel2;
    QLineEdit *PocetNalezuCapt; // "Number of findings:"
    QLineEdit *PocetNalezuOut;  // entries
    QLabel *PopisMin;           // "Oweral time: "
    QLineEdit *CelkovytimeC;    // total minutes
    GlassButton *Samazat1;      // "Delete 1"
    GlassButton *SmazatAll;     // "Delete all"
    GlassButton *PatogenyTl;    // "Pathogens"
    ColorPanel *Panel5;         // minutes editor
    QLabel *VychoziCasL1;
    QLabel *VychoziCasC1;
    QScrollBar *VychoziCas1;
    GlassButton *VychoziCasOK;

    // Pathogen view over the graph and the left part, hidden until "Pathogens".
    QListWidget *FrequencyOUTPatog;
    ColorPanel *Panel6;
    QSlider *SeradPatogeny;      // 1 by output entry, 2 by pathogen ("seřadit": sort)
    GlassButton *ClosePatogeny;  // "X"
};

// Creates the controls on the window at their design geometry.
AnalysisControls buildAnalysisControls(QWidget *window);

} // namespace orvex
