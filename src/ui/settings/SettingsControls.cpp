// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsControls.h"

#include "ui/widgets/ColorPanel.h"
#include "ui/windows/ControlPlacement.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

namespace orvex {

namespace {

// Design pixels before any scaling; the settings window scales the whole window afterwards when
// smaller windows is on.
constexpr int Left = 8;
constexpr int BarLeft = 116;   // scroll bars beside their caption
constexpr int BarWidth = 220;
constexpr int BarHeight = 17;
constexpr int ValueLeft = 342; // value labels after the bars
// The options column: each checkbox row is OptionHeight high from y 112, so row n sits at 112 + 21
// × n, for example row 3 at 175.
constexpr int OptionsLeft = 430;
constexpr int OptionsWidth = 231;
constexpr int OptionHeight = 21;

using ControlPlacement::make;
using ControlPlacement::place;
using ControlPlacement::readOnly;
using ControlPlacement::scrollBar;

// Every label made here is 18 pixels high; most start without text, which the settings window
// fills in its language.
QLabel *label(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    auto *l = make<QLabel>(parent, name, x, y, w, 18);
    l->setText(text);
    return l;
}

GlassButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text = {})
{
    auto *b = make<GlassButton>(parent, name, x, y, w, h);
    b->setText(text);
    return b;
}

// step is passed on as the bar's step; every bar here gets the same BarHeight.
QScrollBar *bar(QWidget *parent, const char *name, int x, int y, int w, int minimum, int maximum, int value,
                int step = 1)
{
    return scrollBar(parent, name, x, y, w, minimum, maximum, value, step, BarHeight);
}

// Only the row chooses the position; a row may be shared by boxes that are hidden straight after.
QCheckBox *option(QWidget *parent, const char *name, int row, const QString &text = {})
{
    auto *box = make<QCheckBox>(parent, name, OptionsLeft, 112 + row * OptionHeight, OptionsWidth, OptionHeight);
    box->setText(text);
    return box;
}

} // namespace

// Every control is placed at fixed design coordinates on w, or on the export panel for its
// children; most captions stay empty here and are set later by the settings window.
SettingsControls buildSettingsControls(QWidget *w)
{
    SettingsControls c;
    c.directoryPathCaption = readOnly(w, "Edit2", Left, 8, 150);
    c.exampleLabel = label(w, "Label3", 168, 10, 56);
    // The example path is fixed text, not read from the settings.
    c.examplePathEdit = readOnly(w, "Edit3", 226, 8, 146, QStringLiteral("C:\\OrvexTherapy\\"));
    c.exportDirectoryEdit = make<QLineEdit>(w, "Cesta", Left, 33, 344, 23);
    c.registerDirectoryButton = button(w, "BtDBZ", 358, 33, 62, 23);
    c.exportSubdirsBox = make<QCheckBox>(w, "Podadresar", Left, 58, 320, 20);
    c.exportPathHelpButton = button(w, "Info_pouz", 358, 58, 62, 21);
    c.registerDirectoryEdit = make<QLineEdit>(w, "CestaDBZ", Left, 81, 344, 23);
    // Hidden until registerDirectoryButton is clicked.
    c.registerDirectoryEdit->setVisible(false);

    c.appearanceButton = button(w, "ResetAll", OptionsLeft, 8, 66, 21);
    c.helpDocumentButton = button(w, "SettingInfo", OptionsLeft + 72, 8, 56, 21);
    c.computerSetupButton = button(w, "InfoPC", OptionsLeft, 34, 122, 21);
    c.COM = label(w, "COM", OptionsLeft, 63, 36);
    c.comPortEdit = make<QLineEdit>(w, "COM_Nr", OptionsLeft + 38, 61, 40, 21);
    c.comPortEdit->setMaxLength(3); // long enough to see a wrong number refused
    c.languagePicture = make<QLabel>(w, "Image1", 560, 8, 100, 96);
    c.languagePicture->setCursor(Qt::PointingHandCursor);

    c.sensitivityCaption = label(w, "Citlivos_popis1", Left, 114, 104);
    // Range 10 to 100, starting at 50.
    c.sensitivityBar = bar(w, "nastav_citlivost", BarLeft, 114, BarWidth, 10, 100, 50);
    c.sensitivityLabel = label(w, "citlivost_ukazatel1", ValueLeft, 114, 40);
    c.sensitivityMinLabel = label(w, "CitlivostMin", BarLeft, 132, 40, QStringLiteral("0 %"));
    // Right-aligned at the bar's end: BarLeft + BarWidth - 40 = 296, so the 40-pixel label ends at
    // 336, where the bar ends.
    c.sensitivityMaxLabel = label(w, "CitlivostMax", BarLeft + BarWidth - 40, 132, 40, QStringLiteral("100 %"));
    c.sensitivityMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.limitCaption = label(w, "Citlivos_popis4", Left, 156, 104);
    // Range 0 to 95, starting at 80; the settings window shows the value with a % sign.
    c.limitBar = bar(w, "nastav_limit", BarLeft, 156, BarWidth, 0, 95, 80);
    c.limitLabel = label(w, "limit_ukazatel", ValueLeft, 156, 40);
    c.fontSizeCaption = label(w, "Citlivos_popis2", Left, 182, 104);
    // Font sizes 8 to 12 with a step of 2, so the steps run 8, 10, 12.
    c.fontSizeBar = bar(w, "VelPism", BarLeft, 182, BarWidth, 8, 12, 8, 2);
    c.fontSizeLabel = label(w, "UkazatelPismo", ValueLeft, 182, 40);

    // The export values sit on their own panel; the coordinates of the controls below are relative
    // to that panel.
    c.exportValuesPanel = make<ColorPanel>(w, "Panel3", Left, 208, 412, 112);
    QWidget *p = c.exportValuesPanel;
    c.defaultMinutesCaption = label(p, "VychoziCasL", 6, 8, 100);
    c.defaultMinutesBar = bar(p, "VychoziCas", 108, 8, 150, 0, 15, 5);
    c.defaultMinutesLabel = label(p, "VychoziCasC", 266, 8, 30);
    // Three items in three columns, with the first one preselected.
    c.blocksChoice = place(new RadioGroup({QStringLiteral("X"), QStringLiteral("["), QStringLiteral("Σ")}, 3, p),
                             "detail_samost3", 296, 2, 110, 28);
    c.blocksChoice->setItemIndex(0);
    c.plusMinutesCaption = label(p, "pops3", 6, 40, 100);
    c.plusMinutesBar = bar(p, "pricist", 108, 40, 150, 0, 10, 0);
    c.plusMinutesLabel = label(p, "Kolikmin", 266, 40, 30);
    c.exportMinutesCaption = label(p, "PlusRifePop", 6, 72, 100);
    c.exportMinutesBar = bar(p, "PlusRife", 108, 72, 150, 0, 10, 0);
    c.exportMinutesLabel = label(p, "PlusRifeStav", 266, 72, 30);

    // Two items without text; the settings window names them and treats index 1 as electrodes.
    c.methodChoice = place(new RadioGroup({QString(), QString()}, 2, w), "Zpusob_mereni", Left, 328, 412, 44);
    c.methodChoice->setItemIndex(0);

    c.drellixBox = option(w, "PrgDrellix", 0);
    c.zentarBox = option(w, "PrgZentar", 1);
    c.sAfterDateBox = option(w, "PosF", 2);
    // This box keeps only its check mark at 22 pixels wide; sAtEndBox beside it on the same row
    // carries the text.
    c.sAfterDateBox->setFixedWidth(22);
    // Same row 2, shifted 24 pixels right past the narrow box and 24 pixels narrower.
    c.sAtEndBox = place(new QCheckBox(w), "PosF2", OptionsLeft + 24, 112 + 2 * OptionHeight,
                    OptionsWidth - 24, OptionHeight);
    c.OutputSet = option(w, "OutputSet", 3);
    c.OpenLast = option(w, "OpenLast", 4);
    c.protocolSummaryBox = option(w, "ProtokolSUMA", 5);
    c.asciiNamesBox = option(w, "BezDiakrit", 6);
    c.smallerWindowsBox = option(w, "ScaleWindows", 7);
    c.SlowPC = option(w, "SlowPC", 8);
    c.DarkColor = option(w, "DarkColor", 9);
    c.yearFirstBox = option(w, "YearFirs", 10);
    c.newFirmwareBox = option(w, "NewVesion", 11);
    // Three boxes share row 11 because all three are hidden straight after.
    c.methodVisibleBox = option(w, "MtdVsbl", 11);
    c.Animal = option(w, "Animal", 11);
    for (QCheckBox *hidden : {c.newFirmwareBox, c.methodVisibleBox, c.Animal})
        hidden->setVisible(false);

    c.saveButton = button(w, "Uloz", OptionsLeft, 384, 110, 40);
    c.saveButton->setLarge(true);
    c.closeButton = button(w, "Konec", OptionsLeft + 120, 384, 110, 40);
    c.scanAdviceButton = button(w, "Info", Left, 396, 48, 21);
    c.upgradeCaption = readOnly(w, "Upgrade1", 62, 394, 96);
    c.downloadPageLink = readOnly(w, "Upgrade2", 156, 394, 264);
    c.downloadPageLink->setCursor(Qt::PointingHandCursor);

    // Row 11 holds only hidden boxes, so the reminder takes that place: 112 + 11 × 21 = 343.
    const int reminderTop = 112 + 11 * OptionHeight; // below the last option shown
    c.BackupReminderCaption = make<QLabel>(w, "BackupReminderCaption", OptionsLeft, reminderTop, 176, 38);
    c.BackupReminderCaption->setWordWrap(true);
    c.BackupReminderDays = make<QSpinBox>(w, "BackupReminderDays", OptionsLeft + 181, reminderTop + 8, 50, 22);
    c.BackupReminderDays->setRange(0, 255); // a byte file
    // The buddy lets the caption's shortcut move the focus to the spin box.
    c.BackupReminderCaption->setBuddy(c.BackupReminderDays);
    c.BackupPractice = button(w, "BackupPractice", Left, 424, 130, 26);
    c.RestorePractice = button(w, "RestorePractice", Left + 136, 424, 130, 26);
    c.DataPlace = button(w, "DataPlace", Left + 272, 424, 130, 26);
    return c;
}

} // namespace orvex
