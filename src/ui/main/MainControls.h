// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/clients/ClientFields.h"

#include <QList>
#include <QSize>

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

// The design sizes of the two pictures; their built-in art (art/*.png) has these sizes.
inline constexpr QSize LogoPictureSize(290, 144);
inline constexpr QSize WavePictureSize(156, 26);

// The designed controls of the main window, each named as its object name. Built at design size
// (client area 1232 x 638): commands and settings on the left, the client and the scan in the
// middle, the result lists in the panel on the right.
struct MainControls : ClientFields
{
    // Left column: client commands.
    GlassButton *openButton;     // open
    GlassButton *newButton;      // new
    GlassButton *editButton;     // edit
    GlassButton *deleteButton;   // delete
    GlassButton *settingsButton; // settings ("address book" of the settings)
    GlassButton *quitButton;     // quit
    QLineEdit *todayEdit; // today

    // Sensitivity ("citlivost").
    ColorPanel *sensitivityPanel;
    QLabel *sensitivityCaption;
    QLabel *sensitivityMinLabel; // "0 %"
    QLabel *sensitivityMaxLabel; // "100 %"
    QScrollBar *sensitivityBar;
    QLabel *sensitivityLabel; // shows the position

    // Export parameters.
    ColorPanel *exportPanel;
    QLabel *plusMinutesCaption;
    QLabel *plusMinutesLabel; // "how many minutes": position of plusMinutesBar
    QScrollBar *plusMinutesBar; // minutes to add
    QLabel *exportMinutesCaption;
    QLabel *exportMinutesLabel;   // position of exportMinutesBar
    QScrollBar *exportMinutesBar; // extra generator minutes
    RadioGroup *blocksChoice; // program layout "X", "[", "Σ"
    GlassButton *exportButton;
    QCheckBox *exportedBox; // "saved OK": protocols written

    ColorPanel *wavePanel;
    QLabel *wavePicture;

    // Middle column: personal data ("jméno" name).
    ColorPanel *personPanel;
    QLabel *currentLocationLabel; // current location
    QLineEdit *locationNoteEdit;

    ColorPanel *logoPanel;
    QLabel *logoPicture; // logo

    // Scan commands ("dole": below).
    ColorPanel *scanPanel;
    GlassButton *scanButton; // "Scan"
    GlassButton *graphButton;
    GlassButton *frequencyToolButton;
    GlassButton *generatorButton;
    GlassButton *reportButton; // "Report": the shown measurement as a PDF
    GlassButton *ProgressCommand; // "Progress": the client's progress over time
    QLabel *scanStepLabel; // scan step names

    // Right panel: result lists.
    ColorPanel *listsPanel;
    QLabel *limitCaption;
    QLineEdit *limitEdit;
    QLineEdit *measurementHeadingEdit;
    QLineEdit *measurementDateEdit;
    QLineEdit *totalTimeCaption; // total time caption
    QLineEdit *totalTimeEdit;    // total time
    QListWidget *band4List;  // band 4, kHz
    QListWidget *band3List;  // band 3
    QListWidget *band2List;  // band 2
    QListWidget *band1List;  // band 1
    QListWidget *outputList; // output list
    QLineEdit *band4CountEdit;  // line counts of the lists above
    QLineEdit *band3CountEdit;
    QLineEdit *band2CountEdit;
    QLineEdit *band1CountEdit;
    QLineEdit *outputCountEdit;

    // Invisible scratch texts.
    QPlainTextEdit *recordPathScratch;
    QPlainTextEdit *summaryScratch;

    QList<QListWidget *> lists() const { return {band4List, band3List, band2List, band1List, outputList}; }
    QList<QLineEdit *> countEdits() const { return {band4CountEdit, band3CountEdit, band2CountEdit, band1CountEdit, outputCountEdit}; }
};

// Creates the controls on the window at their design geometry.
MainControls buildMainControls(QWidget *window);

} // namespace orvex
