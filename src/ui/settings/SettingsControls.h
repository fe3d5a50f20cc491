#pragma once

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace orvex {

class ColorPanel;
class GlassButton;
class RadioGroup;

// The designed controls of the settings window, each named as its object name. Built at design
// size (client area 669 x 441): the directories and the small commands at the top, the scan and
// export values on the left, the options on the right, Save and Close at the bottom.
struct SettingsControls
{
    QLineEdit *Edit2;  // "Directory Path:", a label
    QLabel *Label3;    // "Example:"
    QLineEdit *Edit3;  // the example path
    QLineEdit *Cesta;  // export base directory
    QCheckBox *Podadresar;
    GlassButton *BtDBZ;
    QLineEdit *CestaDBZ; // register directory, hidden until BtDBZ
    GlassButton *Info_pouz;
    QLabel *COM;
    QLineEdit *COM_Nr;
    GlassButton *ResetAll;    // the appearance window
    QLabel *Image1;           // the language dialog
    GlassButton *SettingInfo; // the settings help document
    GlassButton *InfoPC;

    QLabel *Citlivos_popis1;
    QScrollBar *nastav_citlivost;
    QLabel *citlivost_ukazatel1;
    QLabel *CitlivostMin; // "0 %" under the bar
    QLabel *CitlivostMax; // "100 %"
    QLabel *Citlivos_popis4;
    QScrollBar *nastav_limit;
    QLabel *limit_ukazatel;
    QLabel *Citlivos_popis2;
    QScrollBar *VelPism;
    QLabel *UkazatelPismo;

    ColorPanel *Panel3;
    QLabel *VychoziCasL;
    QScrollBar *VychoziCas;
    QLabel *VychoziCasC;
    RadioGroup *detail_samost3;
    QLabel *pops3;
    QScrollBar *pricist;
    QLabel *Kolikmin;
    QLabel *PlusRifePop;
    QScrollBar *PlusRife;
    QLabel *PlusRifeStav;

    RadioGroup *Zpusob_mereni;

    QCheckBox *PrgDrellix;
    QCheckBox *PrgZentar;
    QCheckBox *PosF;
    QCheckBox *PosF2;
    QCheckBox *OutputSet;
    QCheckBox *OpenLast;
    QCheckBox *ProtokolSUMA;
    QCheckBox *BezDiakrit;
    QCheckBox *ScaleWindows;
    QCheckBox *SlowPC;
    QCheckBox *DarkColor;
    QCheckBox *YearFirs;
    QCheckBox *NewVesion; // never shown
    QCheckBox *MtdVsbl;   // never shown
    QCheckBox *Animal;    // never shown

    GlassButton *DataPlace; // the data location window

    GlassButton *Uloz;
    GlassButton *Konec;
    GlassButton *Info;
    QLineEdit *Upgrade1; // "Upgrade:", a label
    QLineEdit *Upgrade2; // the download page; a click opens it

    // Backup of the practice: under the options the reminder's days, at the bottom left the commands.
    QLabel *BackupReminderCaption;
    QSpinBox *BackupReminderDays; // 0: no reminder
    GlassButton *BackupPractice;
    GlassButton *RestorePractice;

    // Bars with the label that shows their position.
    QList<QPair<QScrollBar *, QLabel *>> valueLabels() const
    {
        return {{nastav_citlivost, citlivost_ukazatel1}, {nastav_limit, limit_ukazatel}, {VelPism, UkazatelPismo},
                {VychoziCas, VychoziCasC},             {pricist, Kolikmin},              {PlusRife, PlusRifeStav}};
    }
};

// Creates the controls on the window at their design geometry.
SettingsControls buildSettingsControls(QWidget *window);

} // namespace orvex
