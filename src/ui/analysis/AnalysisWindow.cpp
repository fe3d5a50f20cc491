// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisWindow.h"

#include "core/text/MessageNumbers.h"
#include "ui/report/ReportCommand.h"

#include "GraphView.h"
#include "PathogenMatchModel.h"
#include "core/analysis/HistoryPages.h"
#include "core/clients/CurrentClient.h"
#include "core/files/SettingFiles.h"
#include "ui/windows/FitText.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/results/ResultLists.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/WindowsColor.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/Look.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace orvex {

namespace {

// The window takes this icon in prepare only when the Variant setting is on and the file exists in
// the companion directory; otherwise it keeps the icon it has.
const QString TherapyIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");
// Colours for when no Appearance file exists: grey for the window and its panels, and light for
// the lists and the text fields.
const QColor DesignGrey(192, 192, 192);
const QColor DesignLight(233, 233, 233);
// The item index counts from 0, and applyCaptions labels button band - 1 with band, so item 3 is
// the fourth button, which is band 4.
constexpr int BandRangeItem = 3; // band 4 at every start
// This is a ceiling for the three history figures. With a button point size of 12 they get 10;
// with 8 they keep 8.
constexpr int HistoryFontLimit = 10;
constexpr double RangeAt = 0.18;
constexpr double FindingsAt = 0.38;
// The pixel gap between the range choice's right edge and the zoom choice.
constexpr int ZoomGap = 3;

// A list, edit or group takes the colour as its background; a panel as its surface.
void paint(QWidget *widget, const QColor &color)
{
    // A ColorPanel paints through setColor, so its palette is left untouched.
    if (auto *panel = qobject_cast<ColorPanel *>(widget)) {
        panel->setColor(color);
        return;
    }
    QPalette pal = widget->palette();
    // A RadioGroup fills its Window role, which is the group's own background. Other widgets get
    // Base, the area behind their text or items. Auto fill makes Qt paint that colour at all.
    pal.setColor(qobject_cast<RadioGroup *>(widget) ? QPalette::Window : QPalette::Base, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

// The steps run in a fixed order. The controls must exist before the model is attached, the gate
// is given their pointers and the signals are connected.
AnalysisWindow::AnalysisWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm27", QSize(1245, 628), CatalogueWindow::Analysis}, context, look, client, parent)
{
    setWindowTitle(QStringLiteral("Orvex Scan"));
    ui = buildAnalysisControls(this);
    m_pathogenMatches = new PathogenMatchModel(this);
    ui.pathogenMatchList->setModel(m_pathogenMatches);
    // The gate gets the program's busy state and every control whose handler rebuilds, changes or
    // hands over the lists. Overview, report, progress, the default minutes bar, the two lists,
    // the grouping slider and the X of the pathogen view are left out of it.
    m_commands = new CommandGate(context.busy(),
                                 {ui.historyPageBar, ui.pageMeasurementChoice, ui.rangeChoice, ui.zoomChoice,
                                  ui.limitBar, ui.insertOneButton, ui.insertViewButton, ui.insertAllButton,
                                  ui.findingsByStrengthButton, ui.findingsByFrequencyButton, ui.outputByStrengthButton,
                                  ui.outputByFrequencyButton, ui.entryMinutesBar, ui.entryMinutesOkButton,
                                  ui.deleteLastButton, ui.deleteAllButton, ui.pathogensButton, ui.transferButton},
                                 this);
    connectControls();
    orderKeyboard();
    // Both followers ignore changes the window makes itself, through m_ownChange. A client change
    // sets the window aside, and a measurement change starts it again.
    connect(&client, &CurrentClient::clientChanged, this, &AnalysisWindow::followClient);
    connect(&client, &CurrentClient::measurementChanged, this, &AnalysisWindow::followMeasurement);
}

// Tab reads the window from left to right: history and its commands, limit and minutes, range and
// zoom, the findings and the inserts, the output list and its commands, the pathogen view. The
// window opens on the findings: arrows choose one, Enter inserts it. Enter in the minutes editor
// takes the minutes; Escape closes the pathogen view, else the window ("Transfer").
void AnalysisWindow::orderKeyboard()
{
    setKeyboardOrder({ui.overviewButton, ui.closeOverviewButton, ui.historyPageBar, ui.pageMeasurementChoice,
                      ui.limitBar, ui.defaultMinutesBar, ui.reportButton, ui.ProgressCommand, ui.transferButton,
                      ui.rangeChoice, ui.zoomChoice, ui.findingsByStrengthButton, ui.findingsByFrequencyButton,
                      ui.findingsList, ui.insertOneButton, ui.insertViewButton, ui.insertAllButton,
                      ui.outputByStrengthButton, ui.outputByFrequencyButton, ui.outputList, ui.entryMinutesBar,
                      ui.entryMinutesOkButton, ui.deleteLastButton, ui.deleteAllButton, ui.pathogensButton,
                      ui.pathogenMatchList, ui.pathogenGroupingSlider, ui.closePathogensButton},
                     ui.findingsList);
    setKeyCommands({ui.entryMinutesOkButton}, {ui.closePathogensButton, ui.transferButton});
    setEnterCommand(ui.findingsList, ui.insertOneButton);
}

void AnalysisWindow::connectControls()
{
    connect(ui.overviewButton, &GlassButton::clicked, this, &AnalysisWindow::showOverview);
    connect(ui.closeOverviewButton, &GlassButton::clicked, this, &AnalysisWindow::closeOverview);
    connect(ui.reportButton, &GlassButton::clicked, this, &AnalysisWindow::printReport);
    connect(ui.ProgressCommand, &GlassButton::clicked, this, &AnalysisWindow::ProgressClick);
    // valueChanged also fires on setValue from code, which is why prepare blocks this bar while it
    // sets the bar's range and page.
    connect(ui.historyPageBar, &QScrollBar::valueChanged, this, &AnalysisWindow::historyPageChanged);
    // Each button gets its own lambda, which carries its 0-based index. clicked comes only from
    // the user, so setItemIndex from code never re-enters pageMeasurementChosen.
    for (int i = 0; i < ui.pageMeasurementChoice->count(); ++i)
        connect(ui.pageMeasurementChoice->button(i), &QRadioButton::clicked, this,
                [this, i] { pageMeasurementChosen(i); });
    connect(ui.rangeChoice, &RadioGroup::itemIndexChanged, this, &AnalysisWindow::rangeChosen);
    connect(ui.zoomChoice, &RadioGroup::itemIndexChanged, this,
            &AnalysisWindow::zoomChosen);
    connect(ui.limitBar, &QScrollBar::valueChanged, this, &AnalysisWindow::limitChanged);
    connect(ui.defaultMinutesBar, &QScrollBar::valueChanged, this, &AnalysisWindow::defaultMinutesChanged);
    connect(ui.entryMinutesBar, &QScrollBar::valueChanged, this, &AnalysisWindow::entryMinutesChanged);
    // Selection changes, not clicks, so moving with the arrow keys also picks a finding.
    connect(ui.findingsList, &QListWidget::itemSelectionChanged, this, &AnalysisWindow::findingClicked);
    // itemClicked covers the mouse only. Keyboard activation takes the itemActivated path below.
    connect(ui.outputList, &QListWidget::itemClicked, this, &AnalysisWindow::outputEntryClicked);
    // Enter (or a double click) on an entry opens its minutes for the arrow keys. The focus moves
    // once the key is done, so that the same Enter does not also take the minutes.
    connect(ui.outputList, &QListWidget::itemActivated, this, [this] {
        outputEntryClicked();
        // The bar is the context object, so the call is dropped if the bar is gone. The visibility
        // check leaves the focus where it is when the click opened no editor.
        QTimer::singleShot(0, ui.entryMinutesBar, [this] {
            if (ui.minutesEditorPanel->isVisible())
                ui.entryMinutesBar->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(ui.insertOneButton, &GlassButton::clicked, this, &AnalysisWindow::insertOne);
    connect(ui.insertViewButton, &GlassButton::clicked, this, &AnalysisWindow::insertView);
    connect(ui.insertAllButton, &GlassButton::clicked, this, &AnalysisWindow::insertAll);
    connect(ui.findingsByStrengthButton, &GlassButton::clicked, this, &AnalysisWindow::sortFindingsByStrength);
    connect(ui.findingsByFrequencyButton, &GlassButton::clicked, this, &AnalysisWindow::sortFindingsByFrequency);
    connect(ui.outputByStrengthButton, &GlassButton::clicked, this, &AnalysisWindow::sortOutputByStrength);
    connect(ui.outputByFrequencyButton, &GlassButton::clicked, this, &AnalysisWindow::sortOutputByFrequency);
    connect(ui.entryMinutesOkButton, &GlassButton::clicked, this, &AnalysisWindow::confirmEntryMinutes);
    connect(ui.deleteLastButton, &GlassButton::clicked, this, &AnalysisWindow::deleteLast);
    connect(ui.deleteAllButton, &GlassButton::clicked, this, &AnalysisWindow::deleteAll);
    connect(ui.transferButton, &GlassButton::clicked, this, &AnalysisWindow::transferAndClose);
    connect(ui.pathogensButton, &GlassButton::clicked, this, &AnalysisWindow::showPathogens);
    connect(ui.pathogenGroupingSlider, &QSlider::valueChanged, this, &AnalysisWindow::pathogenGroupingChanged);
    connect(ui.closePathogensButton, &GlassButton::clicked, this, &AnalysisWindow::closePathogenView);
    // The clicked QModelIndex is dropped, because outputEntryClicked takes no argument.
    connect(ui.pathogenMatchList, &QListView::clicked, this, &AnalysisWindow::outputEntryClicked);
}

// Another client: until its record is loaded the record in memory may still be the previous
// client's, which must not be shown or saved under the new client's file. The window steps aside
// and comes back on the new client's measurement when the main window announces it.
void AnalysisWindow::followClient()
{
    // A hidden window has nothing on screen to set aside. Changes coming from publishMeasurement
    // or transfer are the window's own.
    if (m_ownChange || !isVisible())
        return;
    // This makes followMeasurement show the window again once the new client's measurement
    // arrives.
    m_returnOnMeasurement = true;
    hide();
}

// A new scan or a reload elsewhere: the window starts again on it.
void AnalysisWindow::followMeasurement()
{
    // With no results path there is no record to show. A window that stepped aside stays hidden
    // and keeps its return flag until a measurement with a path comes.
    if (m_ownChange || m_client.resultsPath().isEmpty())
        return;
    if (m_returnOnMeasurement) {
        m_returnOnMeasurement = false;
        show();
    }
    // A window that is neither visible nor returning is not prepared here; it waits for its next
    // opening.
    if (isVisible())
        prepare();
}

void AnalysisWindow::publishMeasurement()
{
    // The slot is read back from the record, so it matches whatever selectMeasurementGroup or
    // selectMeasurement has just selected.
    m_shownSlot = m_client.resultsRecord().selectedSlot();
    // The measurementChanged that chooseMeasurement may raise during the call is the window's own,
    // so followMeasurement skips it instead of running prepare again. The flag goes back to its
    // earlier value on return.
    const QScopedValueRollback<bool> own(m_ownChange, true);
    m_client.chooseMeasurement(m_shownSlot, ResultLists::measurementDate(m_client.resultsRecord(), m_shownSlot));
}

void AnalysisWindow::prepare()
{
    // Until the lists are of the current client and measurement nothing may change or save them.
    const BusyState::Scope busy(m_context.busy());
    // The window is now opened on the current record, so any pending return is void.
    m_returnOnMeasurement = false;
    // isStarted reports false from here until the controls below are set up.
    m_started = false;
    // Once this has reported true, it is never called again for this window.
    if (!m_smaller)
        m_smaller = applySmallerWindows();
    const Settings &settings = m_context.settings();
    if (settings.flag(Setting::Variant) && m_context.files().exists(TherapyIcon))
        setWindowIcon(QIcon(m_context.files().nativePath(TherapyIcon)));
    applyColors();

    // The history panel always starts closed, with only Overview offered.
    ui.overviewButton->show();
    ui.historyPanel->hide();
    ui.closeOverviewButton->hide();

    // The label reads the bar's value, not the setting, so a setting outside the bar's range shows
    // the value QScrollBar clamped it to.
    ui.defaultMinutesBar->setValue(m_look.defaultMinutes);
    ui.defaultMinutesLabel->setText(QString::number(ui.defaultMinutesBar->value()));
    // Order 2 means the findings go by row and the output list by frequency. Grouping 1 below
    // groups the pathogens by output entry.
    setFindingsOrder(2);
    setOutputOrder(2);
    ui.pathogenGroupingSlider->setValue(1);
    // This emits limitChanged only when the bar's value actually changes.
    ui.limitBar->setValue(limit());
    // These three commands stay off until a finding or an output entry is picked.
    m_commands->setAvailable({ui.deleteLastButton, ui.pathogensButton, ui.insertOneButton}, false);
    for (QLineEdit *count : {ui.viewCountEdit, ui.allCountEdit, ui.allMinutesEdit, ui.viewMinutesEdit,
                             ui.outputCountEdit, ui.outputMinutesEdit})
        count->clear();

    applyCaptions();
    // Band 4 is chosen before fillZoomItems, because the zoom items come from the chosen range.
    ui.rangeChoice->setItemIndex(BandRangeItem);
    fillZoomItems();
    // The pathogen view is placed for the current size first and then hidden, so "Pathogens" opens
    // it already in place.
    placePathogenView();
    hidePathogenView();
    placeWideParts();
    applyFonts();

    // Set before the lists load, so the loading steps below run on a started window.
    m_started = true;
    // There are two 100 ms waits. Per the class comment they process pending events before the
    // displays are emptied.
    graphPause();
    graphPause();
    // The lists and their totals are cleared, so nothing from the previous measurement or client
    // remains on screen while the new ones load.
    ui.outputList->clear();
    ui.outputMinutesEdit->clear();
    ui.outputCountEdit->clear();
    ui.findingsList->clear();

    // The history starts on its first page and measurement 1; the lists, the output list and the
    // graph are built for that measurement, so that all of them and shownSlot agree.
    const int measurements = m_client.resultsRecord().measurementCount();
    {
        // Without the blocker, historyPageChanged would run here, before m_pageFirst and
        // m_pageLast are set for page 1.
        const QSignalBlocker quiet(ui.historyPageBar);
        ui.historyPageBar->setMaximum(HistoryPages::pageCount(measurements));
        ui.historyPageBar->setValue(1);
    }
    m_pageFirst = 1;
    // If there are 4 measurements the page ends at 4. If there are none it ends at 0, and
    // fillHistoryLabels fills no label.
    m_pageLast = qMin(measurements, HistoryPages::PageSize);
    m_client.selectMeasurementGroup(1);
    // Item 0 is the page's first measurement, matching the group selected from measurement 1.
    ui.pageMeasurementChoice->setItemIndex(0);
    publishMeasurement();

    // The order matters. loadOutputList sets m_shownSlot and empties m_findings, buildFindings
    // then refills them, and the graph follows.
    loadOutputList();
    buildFindings();
    computeGraph();

    // The page comes last, so its labels show the selection just published.
    showPage();
}

void AnalysisWindow::loadOutputList()
{
    // The busy scope is repeated here because loadOutputList is also called on its own, outside
    // prepare.
    const BusyState::Scope busy(m_context.busy());
    // The slot is re-read, so the copied list always belongs to the record's selected measurement.
    m_shownSlot = m_client.resultsRecord().selectedSlot();
    // This is the window's own copy of the rows, which saveRecord writes back later.
    m_outputRows = m_client.resultsRecord().outputRows(m_shownSlot);
    // Findings of the previous measurement are dropped here; the callers rebuild them right after.
    m_findings.clear();
    hideMinutesEditor(); // its entry belonged to the list before
    // Only a non-empty list is saved. An empty one just clears the output figures.
    if (OutputList::count(m_outputRows) > 0)
        saveAndShowOutputList();
    else
        clearOutputDisplay();
    // Repaints and other pending events run, even though the program is busy.
    QCoreApplication::processEvents();
}

// The history labels of the page and its caption.
void AnalysisWindow::showPage()
{
    // Clearing comes first, so on a short last page the labels past its last measurement stay
    // empty.
    clearHistoryLabels();
    ui.historyPageEdit->setText(HistoryPages::pageCaption(ui.historyPageBar->value()));
    fillHistoryLabels();
}

void AnalysisWindow::fillHistoryLabels()
{
    const ResultsRecord &record = m_client.resultsRecord();
    int labelIndex = 0;
    // Measurement i pairs with the next label, and the loop stops at the page's last measurement
    // or at the last label. For example, a page from 11 to 14 fills labels 0 to 3 and leaves 4 to
    // 9 blank.
    for (int i = m_pageFirst; i <= m_pageLast && labelIndex < ui.historyDateLabels.size(); ++i, ++labelIndex) {
        const QDateTime when = DateTimeValue::toDateTime(record.date(i));
        ui.historyDateLabels.at(labelIndex)->setText(LocaleFormat::shortDate(when.date()));
        ui.historyTimeLabels.at(labelIndex)->setText(LocaleFormat::longTime(when.time()));
    }
    ui.measurementCountEdit->setText(catalogueText(Msg::MeasurementCount) + QString::number(record.measurementCount()));
    ui.chosenMeasurementEdit->setText(catalogueText(Msg::SelectedMeasurement)
                                      + QString::number(record.selection(1, 2)));
    // This is the date and time that publishMeasurement handed to the current client.
    ui.chosenDateEdit->setText(m_client.shownDateTime());
    ui.measurementDataCaption->setText(catalogueText(Msg::MeasurementData));
    // The fields are fitted after their texts are set, since the fit depends on the text.
    for (QLineEdit *text :
         {ui.measurementCountEdit, ui.chosenMeasurementEdit, ui.chosenDateEdit, ui.measurementDataCaption})
        fitToField(text);
}

void AnalysisWindow::clearHistoryLabels()
{
    // The Measurement data caption is left alone here: it is a fixed caption, which
    // fillHistoryLabels sets again.
    for (QLineEdit *text : {ui.chosenDateEdit, ui.chosenMeasurementEdit, ui.historyPageEdit, ui.measurementCountEdit})
        text->clear();
    for (QLabel *label : ui.historyDateLabels + ui.historyTimeLabels)
        label->clear();
}

void AnalysisWindow::showOverview()
{
    ui.overviewButton->hide();
    ui.historyPanel->show();
    // The panel is raised so that it lies over the graph it shares the top with.
    ui.historyPanel->raise();
    ui.closeOverviewButton->show();
}

void AnalysisWindow::closeOverview()
{
    ui.historyPanel->hide();
    ui.closeOverviewButton->hide();
    ui.overviewButton->show();
}

void AnalysisWindow::historyPageChanged()
{
    const BusyState::Scope busy(m_context.busy());
    // The list is loaded once for the slot still selected, then again after the new page's first
    // measurement is selected. It ends on the new page's list.
    loadOutputList();
    // HistoryPages works out the page's first and last measurement from the page number, the page
    // count and the number of measurements.
    const HistoryPages::Page page = HistoryPages::page(ui.historyPageBar->value(), ui.historyPageBar->maximum(),
                                                       m_client.resultsRecord().measurementCount());
    m_pageFirst = page.pageFirst;
    m_pageLast = page.pageLast;
    m_client.selectMeasurementGroup(m_pageFirst);
    ui.pageMeasurementChoice->setItemIndex(0);
    publishMeasurement();
    showPage();
    loadOutputList();
    buildFindings();
    computeGraph();
}

void AnalysisWindow::pageMeasurementChosen(int item)
{
    const BusyState::Scope busy(m_context.busy());
    const ResultsRecord &record = m_client.resultsRecord();
    // The radio group is set to the item that HistoryPages returns, not necessarily the one
    // clicked.
    const HistoryPages::Choice choice = HistoryPages::choose(record.selection(1, 3), item, record.measurementCount());
    m_client.selectMeasurement(choice.measurement);
    ui.pageMeasurementChoice->setItemIndex(choice.item);
    publishMeasurement();
    showPage();
    loadOutputList();
    buildFindings();
    computeGraph();
}

void AnalysisWindow::transferAndClose()
{
    // Transfer runs first. During close the flag lets closeEvent skip both the busy wait and a
    // second transfer. It is reset afterwards, so the next close of a reopened window transfers
    // again.
    transfer();
    const QScopedValueRollback<bool> transferred(m_transferred, true);
    close();
}

void AnalysisWindow::transfer()
{
    const BusyState::Scope busy(m_context.busy());
    // With the SortOutputs setting on, the list is ordered by strength before it is saved.
    if (m_context.settings().flag(Setting::SortOutputs))
        setOutputOrder(1);
    saveRecord();
    // The main window's refresh announces the measurement this window shows: nothing to follow.
    const QScopedValueRollback<bool> own(m_ownChange, true);
    // The refresher is optional; without it only the record is saved.
    if (m_refreshLists)
        m_refreshLists();
}

void AnalysisWindow::closeEvent(QCloseEvent *event)
{
    // While the program waits the lists may still be of the measurement or client before: the
    // window stays until they are current and can be handed over.
    if (!m_transferred && m_context.busy().isBusy()) {
        event->ignore();
        return;
    }
    // A hidden window, whether set aside or never opened, has no list to hand over.
    if (!m_transferred && isVisible())
        transfer();
    DesignedWindow::closeEvent(event);
}

void AnalysisWindow::applyColors()
{
    // Surfaces get the window colour, lists get the list colour, and fields get the output colour.
    const QList<QWidget *> surfaces{this, ui.leftPanel, ui.outputCommandsPanel, ui.findingsPanel, ui.historyPanel};
    const QList<QWidget *> lists{ui.outputList, ui.findingsList};
    const QList<QWidget *> fields{ui.rangeChoice, ui.zoomChoice, ui.limitPanel, ui.minutesEditorPanel,
                                  ui.measurementHeadingEdit, ui.measurementDateEdit, ui.outputCountEdit,
                                  ui.viewCountEdit, ui.allCountEdit, ui.allMinutesEdit, ui.viewMinutesEdit,
                                  ui.chosenDateEdit, ui.chosenMeasurementEdit, ui.historyPageEdit,
                                  ui.measurementCountEdit,
                                  ui.measurementDataCaption};
    // The window itself is coloured through setWindowColor, and every other widget through paint.
    const auto colour = [this](QWidget *widget, const QColor &color) {
        if (widget == this)
            setWindowColor(color);
        else
            paint(widget, color);
    };
    // Without an Appearance file, every group gets the design colours.
    if (!m_context.files().exists(Setting::Appearance.path)) {
        for (QWidget *widget : surfaces)
            colour(widget, DesignGrey);
        for (QWidget *widget : lists + fields)
            colour(widget, DesignLight);
        return;
    }
    const Appearance &look = m_look.appearance;
    // A zero colour leaves that group as it is.
    if (look.windowColour) {
        for (QWidget *widget : surfaces)
            colour(widget, fromWindowsColor(look.windowColour));
    }
    if (look.listColour) {
        for (QWidget *widget : lists)
            colour(widget, fromWindowsColor(look.listColour));
    }
    if (look.outputColour) {
        // The output colour also reaches the two output captions and the total minutes field,
        // which are not among the fields.
        for (QWidget *widget :
             fields + QList<QWidget *>{ui.totalTimeCaption, ui.outputCountCaption, ui.outputMinutesEdit})
            colour(widget, fromWindowsColor(look.outputColour));
    }
}

void AnalysisWindow::applyCaptions()
{
    ui.limitCaption->setText(catalogueText(Msg::Limit));
    ui.findingsCountCaption->setText(catalogueText(Msg::FindingsCount));
    ui.outputCountCaption->setText(catalogueText(Msg::FindingsCount));
    ui.findingsRelevancyCaption->setText(catalogueText(Msg::Relevancy));
    ui.outputRelevancyCaption->setText(catalogueText(Msg::Relevancy));
    ui.findingsFrequencyCaption->setText(catalogueText(Msg::FrequencyHeading));
    ui.outputFrequencyCaption->setText(catalogueText(Msg::FrequencyHeading));
    ui.defaultMinutesCaption->setText(catalogueText(Msg::TimeInMinutes));
    ui.entryMinutesCaption->setText(catalogueText(Msg::TimeInMinutes));
    ui.deleteLastButton->setText(catalogueText(Msg::DeleteOneCommand));
    ui.deleteAllButton->setText(catalogueText(Msg::DeleteAllCommand));
    ui.pathogensButton->setText(catalogueText(Msg::PathogensCommand));
    ui.overviewButton->setText(catalogueText(Msg::Overview));
    ui.closeOverviewButton->setText(catalogueText(Msg::CloseOverview));
    ui.reportButton->setText(catalogueText(Msg::Report));
    ui.ProgressCommand->setText(catalogueText(Msg::Progress));
    ui.transferButton->setText(catalogueText(Msg::TransferCommand));
    ui.measurementDataCaption->setText(catalogueText(Msg::MeasurementData));
    ui.totalTimeCaption->setText(catalogueText(Msg::TotalTimeShown));
    ui.outputMinutesCaption->setText(catalogueText(Msg::TotalTimeShown));
    ui.zoomChoice->setTitle(catalogueText(Msg::ZoomCaption));
    // Band 1 labels button 0, and so on. Each label is the band's span written in the window's
    // language.
    for (int band = 1; band <= ui.rangeChoice->count(); ++band)
        ui.rangeChoice->button(band - 1)->setText(GraphView::spanText(GraphGeometry::bandSpan(band), m_look.language));
    // The graph's numbers also follow the language.
    ui.graphView->setNumbers(ScreenNumbers::ofLanguage(m_look.language));
    // These captions are fitted after their catalogue texts are in.
    for (QLineEdit *caption : {ui.outputCountCaption, ui.totalTimeCaption, ui.measurementDataCaption})
        fitToField(caption);
    // Accessible names come last, once the visible captions are set.
    applyAccessibleNames();
}

// Names for screen readers where a caption is only a sign or stands apart from its control.
void AnalysisWindow::applyAccessibleNames()
{
    nameControls({
        {ui.findingsList, Msg::NameChosenFindings},
        {ui.outputList, Msg::NameProgramme},
        {ui.pathogenMatchList, Msg::NamePathogens},
        {ui.pathogenGroupingSlider, Msg::NamePathogenOrder},
        {ui.historyPageBar, Msg::NameHistoryPage},
        {ui.insertOneButton, Msg::NameInsertOne},
        {ui.insertViewButton, Msg::NameInsertShown},
        {ui.insertAllButton, Msg::NameInsertAll},
        {ui.findingsByStrengthButton, Msg::NameSortFindingsByRelevancy},
        {ui.findingsByFrequencyButton, Msg::NameSortFindingsByFrequency},
        {ui.outputByStrengthButton, Msg::NameSortProgrammeByRelevancy},
        {ui.outputByFrequencyButton, Msg::NameSortProgrammeByFrequency},
        {ui.limitBar, Msg::NameLimit},
        {ui.defaultMinutesBar, Msg::NameDefaultMinutes},
        {ui.entryMinutesBar, Msg::NameEntryMinutes},
        {ui.closePathogensButton, Msg::Close},
        {ui.transferButton, Msg::NameTransfer},
        {ui.deleteLastButton, Msg::NameDeleteLast},
        {ui.rangeChoice, Msg::NameRangeChoice},
        {ui.zoomChoice, Msg::NameZoom},
        {ui.pageMeasurementChoice, Msg::NameMeasurementChoice},
        // Figures the window writes.
        {ui.measurementHeadingEdit, Msg::NameMeasurement},
        {ui.measurementDateEdit, Msg::NameMeasurement},
        {ui.chosenDateEdit, Msg::NameMeasurement},
        {ui.limitEdit, Msg::NameLimit},
        {ui.historyPageEdit, Msg::NameHistoryPage},
        {ui.viewCountEdit, Msg::NameChosenCount},
        {ui.allCountEdit, Msg::NameAllCount},
        {ui.viewMinutesEdit, Msg::NameChosenMinutes},
        {ui.allMinutesEdit, Msg::NameAllMinutes},
        {ui.outputCountEdit, Msg::NameProgrammeCount},
        {ui.outputMinutesEdit, Msg::NameTotalTime},
    });
    // item + 1, so the first button is named as history item 1.
    for (int item = 0; item < ui.pageMeasurementChoice->count(); ++item)
        ui.pageMeasurementChoice->button(item)->setAccessibleName(catalogueText(Msg::NameHistoryItem).arg(item + 1));
}

void AnalysisWindow::applyFonts()
{
    // The three window commands follow the button point size.
    for (QWidget *command : {static_cast<QWidget *>(ui.transferButton), static_cast<QWidget *>(ui.closeOverviewButton),
                             static_cast<QWidget *>(ui.overviewButton)})
        setPointSize(command, m_look.buttonPointSize);
    // The history figures follow the button size but never exceed HistoryFontLimit.
    for (QWidget *text : {ui.measurementCountEdit, ui.chosenMeasurementEdit, ui.chosenDateEdit})
        setPointSize(text, qMin(m_look.buttonPointSize, HistoryFontLimit));
    // The data caption, the page caption and every date and time label use the text point size.
    QList<QWidget *> small{ui.measurementDataCaption, ui.historyPageEdit};
    for (QLabel *label : ui.historyDateLabels + ui.historyTimeLabels)
        small << label;
    for (QWidget *text : small)
        setPointSize(text, m_look.textPointSize);
}

// The graph and the history panel run across the whole window.
void AnalysisWindow::placeWideParts()
{
    // Only the width follows the window; the heights stay at their design values.
    ui.graphView->resize(width(), ui.graphView->height());
    ui.historyPanel->resize(width(), ui.historyPanel->height());
}

void AnalysisWindow::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first, then the parts are arranged for the new size.
    DesignedWindow::resizeEvent(event);
    arrangeForSize();
}

void AnalysisWindow::arrangeForSize()
{
    placeWideParts();
    // The curve is recomputed after the graph has taken the new width.
    computeGraph();
    placePathogenView();
    const int w = width();
    const int h = height();

    // The output list and its commands keep to the right edge; the lists reach the bottom.
    const int bottomGap = ui.leftPanel->y() + ui.leftPanel->height() - (ui.outputList->y() + ui.outputList->height());
    for (QWidget *panel : {static_cast<QWidget *>(ui.leftPanel), static_cast<QWidget *>(ui.outputCommandsPanel)})
        panel->resize(panel->width(), h - panel->y());
    // The commands panel sits on the right edge, and the output list sits just to its left.
    ui.outputCommandsPanel->move(w - ui.outputCommandsPanel->width(), ui.outputCommandsPanel->y());
    ui.outputList->setGeometry(ui.outputCommandsPanel->x() - ui.outputList->width(), ui.outputList->y(),
                                 ui.outputList->width(), qMax(0, h - bottomGap - ui.outputList->y()));
    // The button's gap below equals its left margin. For example, with x 8, a panel height of 400
    // and a button height of 30, its y is 362.
    ui.transferButton->move(ui.transferButton->x(),
                            ui.leftPanel->height() - ui.transferButton->height() - ui.transferButton->x());

    // At a width of 1000 the range choice starts at 180, the zoom choice at 180 plus the range
    // width plus 3, and the findings panel at 380.
    const int left = quint16(int(std::trunc(w * RangeAt)));
    ui.rangeChoice->move(left, ui.rangeChoice->y());
    ui.zoomChoice->move(left + ui.rangeChoice->width() + ZoomGap, ui.zoomChoice->y());
    ui.findingsPanel->move(quint16(int(std::trunc(w * FindingsAt))), ui.findingsPanel->y());
    // The range choice, the zoom choice and the findings panel all take the output list's new
    // height.
    const int listHeight = ui.outputList->height();
    for (QWidget *part : {static_cast<QWidget *>(ui.findingsPanel), static_cast<QWidget *>(ui.rangeChoice),
                          static_cast<QWidget *>(ui.zoomChoice)})
        part->resize(part->width(), listHeight);
    // The list keeps its left margin below itself as well. For example, with a height of 300, y 40
    // and x 8, the list height is 252.
    ui.findingsList->resize(ui.findingsList->width(),
                            qMax(0, listHeight - ui.findingsList->y() - (ui.findingsList->x())));
}

int AnalysisWindow::limit() const
{
    // The limit is the current client's display limit; the window keeps no limit of its own.
    return m_client.displayLimit();
}

void AnalysisWindow::graphPause()
{
    // Each call is one tick of the program's wait, which the header calls the 100 ms pause.
    m_context.waits().tickWait(1);
}

void AnalysisWindow::printReport()
{
    // m_printer must have been given through setReportPrinter, because it is dereferenced here.
    const Outcome made = ReportCommand::run(m_context, m_client, limit(), m_look.language, *m_printer);
    // A failed report is reported as a message, and the window carries on.
    if (!made.ok())
        report(made.error());
}

// Follows the picked finding, else the output entry last clicked.
void AnalysisWindow::ProgressClick()
{
    // When nothing is picked, the opener gets an empty optional.
    std::optional<Progress::Frequency> frequency;
    // Both indexes count from 1 and are checked against their lists. For example, finding 3 reads
    // m_findings.at(2). A picked finding wins over an entry.
    if (m_pickedFinding > 0 && m_pickedFinding <= m_findings.size())
        frequency = Progress::fromCode(band(), m_findings.at(m_pickedFinding - 1).code);
    else if (m_editedEntry > 0 && m_editedEntry <= OutputList::count(m_outputRows))
        frequency = Progress::locate(OutputList::entry(m_outputRows, m_editedEntry).hz);
    // Without an opener the click does nothing.
    if (m_openProgress)
        m_openProgress(frequency);
}

} // namespace orvex
