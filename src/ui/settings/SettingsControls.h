// SPDX-License-Identifier: GPL-3.0-or-later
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
    QLineEdit *directoryPathCaption; // "Directory Path:", a label
    QLabel *exampleLabel;            // "Example:"
    QLineEdit *examplePathEdit;      // the example path
    QLineEdit *exportDirectoryEdit;  // export base directory
    QCheckBox *exportSubdirsBox;
    GlassButton *registerDirectoryButton;
    QLineEdit *registerDirectoryEdit; // register directory, hidden until registerDirectoryButton
    GlassButton *exportPathHelpButton;
    QLabel *COM;
    QLineEdit *comPortEdit;
    GlassButton *appearanceButton;   // the appearance window
    QLabel *languagePicture;         // the language dialog
    GlassButton *helpDocumentButton; // the settings help document
    GlassButton *computerSetupButton;

    QLabel *sensitivityCaption;
    QScrollBar *sensitivityBar;
    QLabel *sensitivityLabel;
    QLabel *sensitivityMinLabel; // "0 %" under the bar
    QLabel *sensitivityMaxLabel; // "100 %"
    QLabel *limitCaption;
    QScrollBar *limitBar;
    QLabel *limitLabel;
    QLabel *fontSizeCaption;
    QScrollBar *fontSizeBar;
    QLabel *fontSizeLabel;

    ColorPanel *exportValuesPanel;
    QLabel *defaultMinutesCaption;
    QScrollBar *defaultMinutesBar;
    QLabel *defaultMinutesLabel;
    RadioGroup *blocksChoice;
    QLabel *plusMinutesCaption;
    QScrollBar *plusMinutesBar;
    QLabel *plusMinutesLabel;
    QLabel *exportMinutesCaption;
    QScrollBar *exportMinutesBar;
    QLabel *exportMinutesLabel;

    RadioGroup *methodChoice;

    QCheckBox *drellixBox;
    QCheckBox *zentarBox;
    QCheckBox *sAfterDateBox;
    QCheckBox *sAtEndBox;
    QCheckBox *OutputSet;
    QCheckBox *OpenLast;
    QCheckBox *protocolSummaryBox;
    QCheckBox *asciiNamesBox;
    QCheckBox *smallerWindowsBox;
    QCheckBox *SlowPC;
    QCheckBox *DarkColor;
    QCheckBox *yearFirstBox;
    QCheckBox *newFirmwareBox;   // never shown
    QCheckBox *methodVisibleBox; // never shown
    QCheckBox *Animal;           // never shown

    GlassButton *DataPlace; // the data location window

    GlassButton *saveButton;
    GlassButton *closeButton;
    GlassButton *scanAdviceButton;
    QLineEdit *upgradeCaption;   // "Upgrade:", a label
    QLineEdit *downloadPageLink; // the download page; a click opens it

    // Backup of the practice: under the options the reminder's days, at the bottom left the commands.
    QLabel *BackupReminderCaption;
    QSpinBox *BackupReminderDays; // 0: no reminder
    GlassButton *BackupPractice;
    GlassButton *RestorePractice;

    // Bars with the label that shows their position.
    QList<QPair<QScrollBar *, QLabel *>> valueLabels() const
    {
        return {{sensitivityBar, sensitivityLabel}, {limitBar, limitLabel}, {fontSizeBar, fontSizeLabel},
                {defaultMinutesBar, defaultMinutesLabel},             {plusMinutesBar, plusMinutesLabel},              {exportMinutesBar, exportMinutesLabel}};
    }
};

// Creates the controls on the window at their design geometry.
SettingsControls buildSettingsControls(QWidget *window);

} // namespace orvex
