// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainControls.h"

#include "core/scan/ScanConstants.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/PlainLineDelegate.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/ControlPlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace orvex {

namespace {

using namespace ControlPlacement;

// Shows data only: the user cannot change it here.
QLineEdit *display(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    // A disabled edit: it shows text but takes no input or focus.
    auto *e = edit(parent, name, x, y, w, text);
    e->setEnabled(false);
    return e;
}

// Creates one of the five result lists at the given left edge and width.
QListWidget *list(QWidget *parent, const char *name, int x, int w)
{
    // All lists share the same top at 56 and height 537; only the left edge and width differ.
    auto *l = make<QListWidget>(parent, name, x, 56, w, 537);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone); // the header rules run to the edge instead of ending in "..."
    l->setItemDelegate(new PlainLineDelegate(l));
    return l;
}

void buildLeftColumn(QWidget *window, MainControls &c)
{
    // The command buttons stack at 32-pixel steps below the large open button: 58, 90, 122, 154
    // and 186; the progress command sits apart at 224.
    c.openButton = make<GlassButton>(window, "Otevrit", 6, 8, 160, 44);
    c.openButton->setLarge(true);
    c.newButton = make<GlassButton>(window, "Novy", 6, 58, 160, 28);
    c.editButton = make<GlassButton>(window, "EditN", 6, 90, 160, 28);
    c.deleteButton = make<GlassButton>(window, "BtDelete", 6, 122, 160, 28);
    c.settingsButton = make<GlassButton>(window, "Adresar", 6, 154, 160, 28);
    c.quitButton = make<GlassButton>(window, "Konec", 6, 186, 160, 28);
    c.ProgressCommand = make<GlassButton>(window, "Progress", 6, 224, 160, 28);
    c.todayEdit = readOnly(window, "Datum_aktual", 6, 265, 160);
    c.todayEdit->setAlignment(Qt::AlignCenter);

    c.sensitivityPanel = make<ColorPanel>(window, "PanelCitliv", 6, 347, 160, 68);
    c.sensitivityCaption = label(c.sensitivityPanel, "Citlivos_popis", 4, 3, 152, 20);
    // The bar's range comes from the scan constants and starts at 50, the same text the indicator
    // label starts with.
    c.sensitivityBar = scrollBar(c.sensitivityPanel, "nastav_citlivost", 6, 26, 148, LowestSensitivityPosition,
                                 HighestSensitivityPosition, 50);
    c.sensitivityMinLabel = label(c.sensitivityPanel, "Citlivos_mala", 6, 46, 44, 16, QStringLiteral("0 %"));
    c.sensitivityLabel = label(c.sensitivityPanel, "citlivost_ukazatel", 54, 46, 52, 16, QStringLiteral("50"),
                                 Qt::AlignCenter);
    c.sensitivityMaxLabel = label(c.sensitivityPanel, "Citlivos_mala1", 110, 46, 44, 16, QStringLiteral("100 %"),
                             Qt::AlignRight | Qt::AlignVCenter);

    c.exportPanel = make<ColorPanel>(window, "Panel3", 6, 425, 160, 132);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    c.plusMinutesCaption = label(c.exportPanel, "Label2", 6, 3, 108, 16);
    c.plusMinutesLabel = label(c.exportPanel, "Kolikmin", 116, 3, 38, 16, QStringLiteral("0"), right);
    // Both minute bars run from 0 to 10 and start at 0, matching their labels' starting text.
    c.plusMinutesBar = scrollBar(c.exportPanel, "pricist", 6, 20, 148, 0, 10, 0);
    c.exportMinutesCaption = label(c.exportPanel, "PlusRifePop", 6, 39, 108, 16);
    c.exportMinutesLabel = label(c.exportPanel, "PlusRifeStav", 116, 39, 38, 16, QStringLiteral("0"), right);
    c.exportMinutesBar = scrollBar(c.exportPanel, "PlusRife", 6, 56, 148, 0, 10, 0);
    c.blocksChoice = place(new RadioGroup({QStringLiteral("X"), QStringLiteral("["), QStringLiteral("Σ")}, 3,
                                            c.exportPanel),
                             "detail_samost3", 6, 76, 148, 26);
    // The first of the three choices is selected from the start.
    c.blocksChoice->setItemIndex(0);
    c.exportButton = make<GlassButton>(c.exportPanel, "ExportTl", 6, 104, 120, 24);
    c.exportedBox = make<QCheckBox>(c.exportPanel, "UlozenoOK", 134, 107, 20, 18);
    // Disabled: the box only shows the exported state and cannot be ticked by the user.
    c.exportedBox->setEnabled(false);

    c.wavePanel = make<ColorPanel>(window, "Panel6", 6, 563, 160, 30);
    // Sized to WavePictureSize and set to scale, so any pixmap shown is stretched to that size.
    c.wavePicture = make<QLabel>(c.wavePanel, "Image2", 2, 2, WavePictureSize.width(), WavePictureSize.height());
    c.wavePicture->setScaledContents(true);
}

void buildMiddleColumn(QWidget *window, MainControls &c)
{
    // The client fields are built on this panel, so the coordinates below are relative to it
    // rather than the window.
    c.personPanel = make<ColorPanel>(window, "PnaelJm", 172, 8, 296, 250);
    QWidget *p = c.personPanel;
    ClientFieldsLayout at;
    at.personLabel = {8, 3, 280, 18};
    at.firstNameEdit = {8, 22, 120, 21};
    at.surnameEdit = {132, 22, 120, 21};
    at.letterEdit = {256, 22, 32, 21};
    at.birthDateLabel = {8, 47, 118, 18};
    at.birthDayEdit = {128, 46, 30, 21};
    at.birthMonthEdit = {162, 46, 30, 21};
    at.birthYearEdit = {196, 46, 48, 21};
    // Day, month and year captions are kept for the companion layout but not shown.
    at.birthDayLabel = {128, 46, 30, 18};
    at.birthMonthLabel = {162, 46, 30, 18};
    at.birthYearLabel = {196, 46, 48, 18};
    at.dateCaptions = false;
    at.addressLabel = {8, 71, 118, 18};
    at.address1Edit = {128, 70, 160, 21};
    at.address2Edit = {128, 93, 160, 21};
    at.noteLabel = {8, 117, 118, 18};
    at.note1Edit = {128, 116, 160, 21};
    at.note2Edit = {128, 139, 160, 21};
    at.phoneLabel = {8, 163, 118, 18};
    at.phoneEdit = {128, 162, 160, 21};
    at.emailLabel = {8, 186, 118, 18};
    at.emailEdit = {128, 185, 160, 21};
    // build creates the shared client fields on the panel from this layout, as the record window
    // does on its own window.
    c.build(p, at);
    // The location caption and note sit below the e-mail field, the note ending at 246 inside the
    // panel's height of 250.
    c.currentLocationLabel = label(p, "Aktualni_misto", 8, 207, 280, 18);
    c.locationNoteEdit = edit(p, "Poznamka3", 8, 225, 280);

    c.logoPanel = make<ColorPanel>(window, "PanelPicture", 172, 265, 296, 150);
    // As with the wave picture, the label is sized to LogoPictureSize and stretches its pixmap.
    c.logoPicture = make<QLabel>(c.logoPanel, "Image1", 3, 3, LogoPictureSize.width(), LogoPictureSize.height());
    c.logoPicture->setScaledContents(true);

    c.scanPanel = make<ColorPanel>(window, "PanelDole", 172, 425, 296, 168);
    c.scanButton = make<GlassButton>(c.scanPanel, "Tlacitko", 8, 8, 280, 62);
    c.scanButton->setLarge(true);
    c.graphButton = make<GlassButton>(c.scanPanel, "GrafEdit", 8, 78, 136, 30);
    c.frequencyToolButton = make<GlassButton>(c.scanPanel, "FQToolopen", 152, 78, 136, 30);
    // Its caption is fixed text set at creation.
    c.frequencyToolButton->setText(QStringLiteral("Fendro"));
    c.generatorButton = make<GlassButton>(c.scanPanel, "FrequGENER", 8, 114, 136, 30);
    c.reportButton = make<GlassButton>(c.scanPanel, "Zprava", 152, 114, 136, 30);
    c.scanStepLabel = label(c.scanPanel, "PocitdlSCAN", 8, 149, 280, 16);
    c.scanStepLabel->setVisible(false);
}

void buildResultPanel(QWidget *window, MainControls &c)
{
    // The result panel spans 756 x 638 from x 476, to the right of the middle column.
    c.listsPanel = make<ColorPanel>(window, "PanelFq", 476, 0, 756, 638);
    c.listsPanel->setColor(QColor(192, 192, 192)); // silver
    QWidget *p = c.listsPanel;

    c.measurementHeadingEdit = readOnly(p, "Edit3", 6, 6, 226);
    c.measurementDateEdit = readOnly(p, "Edit4", 236, 6, 144);
    c.limitCaption = label(p, "LimitPopis", 384, 8, 90, 18, {}, Qt::AlignRight | Qt::AlignVCenter);
    c.limitEdit = readOnly(p, "Limitime", 478, 6, 60);

    // Band lists wide enough for their range caption beside a scroll bar.
    c.band4List = list(p, "Frequency", 6, 118);
    c.band3List = list(p, "Frequency2", 128, 118);
    c.band2List = list(p, "Frequency1", 250, 118);
    c.band1List = list(p, "Frequency3", 372, 118);
    c.outputList = list(p, "FrequencyOUT", 496, 254);

    c.totalTimeCaption = readOnly(p, "CelkovytimeCapt", 496, 31, 140);
    c.totalTimeEdit = readOnly(p, "Celkovytime", 640, 31, 60);
    // Line counts sit at the top right corner of their list.
    const char *countNames[] = {"Cas_celk", "Cas_celk2", "Cas_celk1", "Cas_celk3", "PocetNalezuOut"};
    QLineEdit **counts[] = {&c.band4CountEdit, &c.band3CountEdit, &c.band2CountEdit, &c.band1CountEdit,
                            &c.outputCountEdit};
    // The i-th entry of lists() gets the i-th name and pointer above, so the three must stay in
    // the same order, and lists() must return no more than five entries.
    const QList<QListWidget *> lists = c.lists();
    for (int i = 0; i < lists.size(); ++i) {
        // The count's right edge meets the list's: for band 4 at x 6 and width 118, right() is
        // 123, so the 44-wide count starts at 80.
        const QRect g = lists.at(i)->geometry();
        *counts[i] = display(p, countNames[i], g.right() + 1 - 44, 31, 44);
        (*counts[i])->setAlignment(Qt::AlignRight);
    }
}

} // namespace

MainControls buildMainControls(QWidget *window)
{
    // Value-initialised, so any pointer no builder sets stays null.
    MainControls c{};
    buildLeftColumn(window, c);
    buildMiddleColumn(window, c);
    buildResultPanel(window, c);
    // Both scratch edits are created at the window's corner and hidden at once.
    c.recordPathScratch = make<QPlainTextEdit>(window, "AdresAktCheck", 0, 0, 80, 40);
    c.summaryScratch = make<QPlainTextEdit>(window, "ProtokolSUMA", 0, 0, 80, 40);
    c.recordPathScratch->setVisible(false);
    c.summaryScratch->setVisible(false);
    return c;
}

} // namespace orvex
