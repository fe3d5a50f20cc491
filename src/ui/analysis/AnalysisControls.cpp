// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisControls.h"

#include "GraphView.h"
#include "core/analysis/GraphGeometry.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/ControlPlacement.h"

#include <QListWidget>
#include <QSlider>

namespace orvex {

namespace {

using namespace ControlPlacement;

// Left edges of the history labels, one per item of the page.
constexpr int HistoryColumns[] = {321, 413, 501, 592, 680, 771, 862, 953, 1043, 1133};
// The loop in buildHistoryPanel reads HistoryColumns[i] for every i below this count, so raising
// it needs as many more columns.
constexpr int HistoryItems = 10;

// The caption of all four sort buttons in the findings panel.
const QString SortMark = QStringLiteral("▼");

// Creates the button with its object name and rectangle through make and sets its caption. An
// omitted caption leaves it blank.
GlassButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption = {})
{
    auto *b = make<GlassButton>(parent, name, x, y, w, h);
    b->setText(caption);
    return b;
}

// Defaults to QListWidget; the pathogen view passes QListView. Uniform item sizes let the view
// measure one item instead of each, and ElideNone keeps long texts from being shortened with
// "...".
template<typename View = QListWidget>
View *list(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = make<View>(parent, name, x, y, w, h);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    return l;
}

void buildHistoryPanel(QWidget *window, AnalysisControls &c)
{
    // Drawn over the top 62 pixels of the 1245 by 307 graph and hidden below until the window
    // shows it.
    c.historyPanel = make<ColorPanel>(window, "PanelAntropie", 0, 0, 1245, 62);
    QWidget *p = c.historyPanel;
    c.measurementCountEdit = readOnly(p, "Pocetmereni", 4, 1, 196);
    c.measurementDataCaption = readOnly(p, "Dattxt", 204, 1, 106);
    c.chosenMeasurementEdit = readOnly(p, "Volbamereni", 4, 21, 306);
    c.historyPageBar = scrollBar(p, "DesiScr", 4, 43, 100, 1, 1, 1);
    c.historyPageEdit = readOnly(p, "DesiTxtx", 108, 41, 56);
    c.chosenDateEdit = readOnly(p, "Zedne", 168, 41, 142);
    c.historyPageEdit->setAlignment(Qt::AlignCenter);
    // Ten items with empty captions, spanning x 314 to 1231: the same span as the ten date and
    // time columns (321 to 1133 + 88).
    c.pageMeasurementChoice =
        place(new RadioGroup(QStringList(HistoryItems, QString()), HistoryItems, p), "Zvolenemereni", 314, 0, 917, 22);
    c.pageMeasurementChoice->setFlat(true);
    for (int i = 0; i < HistoryItems; ++i) {
        // The object names count from 1 ("Datum1" to "Datum10"), while i counts from 0. Each date
        // label sits at y 22 and its time label below it at y 40 in the same column.
        const QByteArray date = "Datum" + QByteArray::number(i + 1);
        const QByteArray time = "DDatum" + QByteArray::number(i + 1);
        c.historyDateLabels << label(p, date.constData(), HistoryColumns[i], 22, 88, 18);
        c.historyTimeLabels << label(p, time.constData(), HistoryColumns[i], 40, 88, 18);
    }
    c.historyPanel->setVisible(false);
}

void buildLeftPanel(QWidget *window, AnalysisControls &c)
{
    // Starts at y 307, directly below the 307-pixel-high graph.
    c.leftPanel = make<ColorPanel>(window, "Panel1", 0, 307, 170, 321);
    QWidget *p = c.leftPanel;
    c.overviewButton = button(p, "AntropieTl", 6, 6, 158, 28);
    // Shares the rectangle of overviewButton, so the two overlap; which one shows is left to the
    // window.
    c.closeOverviewButton = button(p, "PrenosBt", 6, 6, 158, 28);
    c.reportButton = button(p, "ZpravaTl", 6, 246, 77, 28);
    c.ProgressCommand = button(p, "Progress", 87, 246, 77, 28);
    c.measurementHeadingEdit = readOnly(p, "Edit3", 6, 40, 158);
    c.measurementDateEdit = readOnly(p, "Edit4", 6, 63, 158);

    c.limitPanel = make<ColorPanel>(p, "Panel4", 6, 92, 158, 148);
    QWidget *q = c.limitPanel;
    c.limitCaption = label(q, "Citlivos_popis4", 6, 4, 88, 18);
    c.limitEdit = readOnly(q, "Celkovytime", 96, 3, 56);
    c.limitEdit->setAlignment(Qt::AlignRight);
    c.limitBar = scrollBar(q, "nastav_limit", 6, 30, 146, 0, 100, 80);
    // The starting "80" repeats the last value given to limitBar, so the two must be changed
    // together.
    c.limitLabel = label(q, "limit_ukazatel", 6, 50, 60, 18, QStringLiteral("80"), Qt::AlignRight | Qt::AlignVCenter);
    c.limitPercentLabel = label(q, "LimitProcenta", 70, 50, 20, 18, QStringLiteral("%"));
    c.defaultMinutesCaption = label(q, "VychoziCasL", 6, 96, 110, 18);
    c.defaultMinutesLabel = label(q, "VychoziCasC", 116, 96, 36, 18, QString(), Qt::AlignRight | Qt::AlignVCenter);
    c.defaultMinutesBar = scrollBar(q, "VychoziCas", 6, 120, 146, 1, 15, 5);

    c.transferButton = button(p, "Zavrit", 6, 281, 158, 34);
    c.transferButton->setLarge(true);
}

void buildFindingsPanel(QWidget *window, AnalysisControls &c)
{
    // The range captions follow the language; the window sets them.
    c.rangeChoice = place(new RadioGroup({QString(), QString(), QString(), QString()}, 1, window),
                              "RozsahFrekvenci", 224, 310, 140, 314);
    // Built with the zoom items of the opening range (band 4), so that its items hold their place in
    // the Tab order when each range change relabels them.
    constexpr int OpeningBand = 4;
    // The C locale makes the first captions independent of the system. Only the item count and
    // order matter here, since a range change relabels the items.
    c.zoomChoice = place(new RadioGroup(GraphGeometry::zoomItems(OpeningBand, QLocale::c()), 1, window),
                                    "RozsahFrekvenciDetail", 367, 310, 103, 314);

    // Fills x 473 to 953, between the zoom choice ending at 470 and the output list starting at
    // 958.
    c.findingsPanel = make<ColorPanel>(window, "Panel3", 473, 310, 480, 314);
    QWidget *p = c.findingsPanel;
    c.findingsRelevancyCaption = label(p, "Preference", 8, 4, 84, 16, QString(), Qt::AlignCenter);
    c.findingsFrequencyCaption = label(p, "Frekvence", 96, 4, 84, 16, QString(), Qt::AlignCenter);
    c.findingsByStrengthButton = button(p, "PrepinacP", 8, 21, 84, 20, SortMark);
    c.findingsByFrequencyButton = button(p, "PrepinacF", 96, 21, 84, 20, SortMark);
    c.findingsList = list(p, "Frequency", 6, 46, 176, 262);

    c.findingsCountCaption = label(p, "PocetNalezuLbl", 190, 46, 160, 21);
    c.viewCountEdit = readOnly(p, "PocetNalezu", 354, 46, 56);
    c.allCountEdit = readOnly(p, "PocetNalezuAll", 414, 46, 56);
    c.totalTimeCaption = readOnly(p, "CelkovytimeCapt", 190, 71, 160);
    c.viewMinutesEdit = readOnly(p, "CelkovyTime11", 354, 71, 56);
    c.allMinutesEdit = readOnly(p, "CelkovyTime1", 414, 71, 56);
    // The four counters are right-aligned so their digits line up.
    for (QLineEdit *count : {c.viewCountEdit, c.allCountEdit, c.viewMinutesEdit, c.allMinutesEdit})
        count->setAlignment(Qt::AlignRight);

    // The fixed captions ">", ">>" and ">>>>" do not depend on the language.
    c.insertOneButton = button(p, "vlozit", 250, 112, 100, 32, QStringLiteral(">"));
    c.insertViewButton = button(p, "vlozitAll", 250, 150, 100, 32, QStringLiteral(">>"));
    c.insertAllButton = button(p, "vlozitAllAll", 250, 188, 100, 32, QStringLiteral(">>>>"));

    // The output list's sort captions and buttons sit in the lower right of the findings panel,
    // not in the output list's own column.
    c.outputRelevancyCaption = label(p, "PreferenceOUT", 300, 264, 84, 16, QString(), Qt::AlignCenter);
    c.outputFrequencyCaption = label(p, "FrekvenceOUT", 388, 264, 84, 16, QString(), Qt::AlignCenter);
    c.outputByStrengthButton = button(p, "PrepinacOUTP", 300, 281, 84, 20, SortMark);
    c.outputByFrequencyButton = button(p, "PrepinacOUTPF", 388, 281, 84, 20, SortMark);
}

void buildOutputPanel(QWidget *window, AnalysisControls &c)
{
    // Placed straight on the window, between the findings panel and the output commands panel.
    c.outputList = list(window, "FrequencyOUT", 958, 310, 170, 314);

    c.outputCommandsPanel = make<ColorPanel>(window, "Panel2", 1128, 307, 117, 321);
    QWidget *p = c.outputCommandsPanel;
    c.outputCountCaption = readOnly(p, "PocetNalezuCapt", 4, 6, 109);
    c.outputCountEdit = readOnly(p, "PocetNalezuOut", 4, 29, 109);
    c.outputCountEdit->setAlignment(Qt::AlignRight);
    c.outputMinutesCaption = label(p, "PopisMin", 4, 54, 109, 18);
    c.outputMinutesEdit = readOnly(p, "CelkovytimeC", 4, 73, 109);
    c.outputMinutesEdit->setAlignment(Qt::AlignRight);
    c.deleteLastButton = button(p, "Samazat1", 4, 102, 109, 28);
    c.deleteAllButton = button(p, "SmazatAll", 4, 134, 109, 28);
    c.pathogensButton = button(p, "PatogenyTl", 4, 172, 109, 28);

    // Nested inside the output commands panel and hidden until the window opens it.
    c.minutesEditorPanel = make<ColorPanel>(p, "Panel5", 2, 206, 113, 110);
    QWidget *q = c.minutesEditorPanel;
    c.entryMinutesCaption = label(q, "VychoziCasL1", 4, 4, 105, 18);
    c.entryMinutesLabel = label(q, "VychoziCasC1", 4, 22, 105, 18, QString(), Qt::AlignCenter);
    c.entryMinutesBar = scrollBar(q, "VychoziCas1", 4, 44, 105, 0, 15, 5);
    c.entryMinutesOkButton = button(q, "VychoziCasOK", 4, 70, 105, 30, QStringLiteral("OK"));
    c.minutesEditorPanel->setVisible(false);
}

void buildPathogenView(QWidget *window, AnalysisControls &c)
{
    // A QListView has no items of its own, so it shows nothing until a model is set on it. It
    // covers the window from the origin, 936 by 633.
    c.pathogenMatchList = list<QListView>(window, "FrequencyOUTPatog", 0, 0, 936, 633);
    // Its x 881 lies inside the list's 936 width, so the panel floats over the list's right edge.
    c.pathogenSortPanel = make<ColorPanel>(window, "Panel6", 881, 203, 38, 150);
    c.closePathogensButton = button(c.pathogenSortPanel, "ClosePatogeny", 4, 4, 30, 30, QStringLiteral("X"));
    c.pathogenGroupingSlider = place(new QSlider(Qt::Vertical, c.pathogenSortPanel), "SeradPatogeny", 9, 42, 20, 100);
    // Two positions with page step 1; inverted appearance puts 1 at the top.
    c.pathogenGroupingSlider->setRange(1, 2);
    c.pathogenGroupingSlider->setPageStep(1);
    c.pathogenGroupingSlider->setInvertedAppearance(true); // 1 at the top
    c.pathogenGroupingSlider->setTickPosition(QSlider::TicksBothSides);
    // Both start hidden, so the pathogen view covers nothing until it is opened.
    for (QWidget *part : {static_cast<QWidget *>(c.pathogenMatchList), static_cast<QWidget *>(c.pathogenSortPanel)})
        part->setVisible(false);
}

} // namespace

// Among sibling widgets, Qt draws the later-created ones on top. The build order is therefore the
// stacking order, which is why the history panel and pathogen view come last.
AnalysisControls buildAnalysisControls(QWidget *window)
{
    // Value-initialised, so every pointer that no builder sets stays null.
    AnalysisControls c{};
    c.graphView = make<GraphView>(window, "PaintBox1", 0, 0, 1245, 307);
    buildLeftPanel(window, c);
    buildFindingsPanel(window, c);
    buildOutputPanel(window, c);
    buildHistoryPanel(window, c); // over the graph
    buildPathogenView(window, c); // over everything at its left
    // The texts the program writes take the focus only when clicked, so that opening the window
    // selects none of them.
    for (QLineEdit *text : window->findChildren<QLineEdit *>())
        text->setFocusPolicy(Qt::ClickFocus);
    return c;
}

} // namespace orvex
