#pragma once

#include "ui/clients/ClientFields.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QWidget;

namespace orvex {

class ColorPanel;
class GlassButton;
class RadioGroup;

// The designed controls of the main window, each named as its object name. Built at design size
// (client area 1232 x 638): commands and settings on the left, the client and the scan in the
// middle, the result lists in the panel on the right.
struct MainControls : ClientFields
{
    // Left column: client commands.
    GlassButton *Otevrit;  // open
    GlassButton *Novy;     // new
    GlassButton *EditN;    // edit
    GlassButton *BtDelete; // delete
    GlassButton *Adresar;  // settings ("address book" of the settings)
    GlassButton *Konec;    // quit
    QLineEdit *Datum_aktual; // today

    // Sensitivity ("citlivost").
    ColorPanel *PanelCitliv;
    QLabel *Citlivos_popis;
    QLabel *Citlivos_mala;  // "0 %"
    QLabel *Citlivos_mala1; // "100 %"
    QScrollBar *nastav_citlivost;
    QLabel *citlivost_ukazatel; // shows the position

    // Export parameters.
    ColorPanel *Panel3;
    QLabel *Label2;
    QLabel *Kolikmin; // "how many minutes": position of pricist
    QScrollBar *pricist; // minutes to add
    QLabel *PlusRifePop;
    QLabel *PlusRifeStav; // position of PlusRife
    QScrollBar *PlusRife; // extra generator minutes
    RadioGroup *detail_samost3; // program layout "X", "[", "Σ"
    GlassButton *ExportTl;
    QCheckBox *UlozenoOK; // "saved OK": protocols written

    ColorPanel *Panel6;
    QLabel *Image2;

    // Middle column: personal data ("jméno" name).
    ColorPanel *PnaelJm;
    QLabel *Aktualni_misto; // current location
    QLineEdit *Poznamka3;

    ColorPanel *PanelPicture;
    QLabel *Image1; // logo

    // Scan commands ("dole": below).
    ColorPanel *PanelDole;
    GlassButton *Tlacitko; // "Scan"
    GlassButton *GrafEdit;
    GlassButton *FQToolopen;
    GlassButton *FrequGENER;
    GlassButton *Zprava; // "Report": the shown measurement as a PDF
    GlassButton *ProgressCommand; // "Progress": the client's progress over time
    QLabel *PocitdlSCAN; // scan step names

    // Right panel: result lists.
    ColorPanel *PanelFq;
    QLabel *LimitPopis;
    QLineEdit *Limitime;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *CelkovytimeCapt; // total time caption
    QLineEdit *Celkovytime;     // total time
    QListWidget *Frequency;  // band 4, kHz
    QListWidget *Frequency2; // band 3
    QListWidget *Frequency1; // band 2
    QListWidget *Frequency3; // band 1
    QListWidget *FrequencyOUT; // output list
    QLineEdit *Cas_celk;  // line counts of the lists above
    QLineEdit *Cas_celk2;
    QLineEdit *Cas_celk1;
    QLineEdit *Cas_celk3;
    QLineEdit *PocetNalezuOut;

    // Invisible scratch texts.
    QPlainTextEdit *AdresAktCheck;
    QPlainTextEdit *ProtokolSUMA;

    QList<QListWidget *> lists() const { return {Frequency, Frequency2, Frequency1, Frequency3, FrequencyOUT}; }
    QList<QLineEdit *> countEdits() const { return {Cas_celk, Cas_celk2, Cas_celk1, Cas_celk3, PocetNalezuOut}; }
};

// Creates the controls on the window at their design geometry.
MainControls buildMainControls(QWidget *window);

} // namespace orvex
