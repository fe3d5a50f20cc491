#include "AnalysisWindow.h"

#include "core/text/MessageNumbers.h"
#include "ui/report/ReportCommand.h"

#include "GraphView.h"
#include "core/analysis/HistoryPages.h"
#include "core/clients/CurrentClient.h"
#include "core/files/SettingFiles.h"
#include "ui/windows/FitText.h"
#include "ui/windows/AppContext.h"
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

// Catalogue messages of the captions and the history panel.
namespace Text {
constexpr int Limit = 427;
constexpr int NumberOfFindings = 39;
constexpr int Relevancy = 1006;
constexpr int Frequency = 162;
constexpr int TimeInMinutes = 15;
constexpr int DeleteOne = 1013;
constexpr int DeleteAll = 1010;
constexpr int Pathogens = 2708;
constexpr int Overview = 159;
constexpr int Transfer = 1009;
constexpr int MeasurementData = 40;
constexpr int OverallTime = 12;
constexpr int TotalMeasurements = 34;
constexpr int SelectedMeasurement = 35;
} // namespace Text

const QString TherapyIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");
const QColor DesignGrey(192, 192, 192);
const QColor DesignLight(233, 233, 233);
constexpr int BandRangeItem = 3; // band 4 at every start
constexpr int HistoryFontLimit = 10;
constexpr double RangeAt = 0.18;
constexpr double FindingsAt = 0.38;
constexpr int ZoomGap = 3;

// A list, edit or group takes the colour as its background; a panel as its surface.
void paint(QWidget *widget, const QColor &color)
{
    if (auto *panel = qobject_cast<ColorPanel *>(widget)) {
        panel->setColor(color);
        return;
    }
    QPalette pal = widget->palette();
    pal.setColor(qobject_cast<RadioGroup *>(widget) ? QPalette::Window : QPalette::Base, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

AnalysisWindow::AnalysisWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm27", QSize(1245, 628), CatalogueWindow::Analysis}, context, look, client, parent)
{
    setWindowTitle(QStringLiteral("Orvex Scan"));
    ui = buildAnalysisControls(this);
    m_commands = new CommandGate(context.busy(),
                                 {ui.DesiScr, ui.Zvolenemereni, ui.RozsahFrekvenci, ui.RozsahFrekvenciDetail,
                                  ui.nastav_limit, ui.vlozit, ui.vlozitAll, ui.vlozitAllAll, ui.PrepinacP,
                                  ui.PrepinacF, ui.PrepinacOUTP, ui.PrepinacOUTPF, ui.VychoziCas1, ui.VychoziCasOK,
                                  ui.Samazat1, ui.SmazatAll, ui.PatogenyTl, ui.Zavrit},
                                 this);
    connectControls();
    orderKeyboard();
    connect(&client, &CurrentClient::clientChanged, this, &AnalysisWindow::followClient);
    connect(&client, &CurrentClient::measurementChanged, this, &AnalysisWindow::followMeasurement);
}

// Tab reads the window from left to right: history and its commands, limit and minutes, range and
// zoom, the findings and the inserts, the output list and its commands, the pathogen view. The
// window opens on the findings: arrows choose one, Enter inserts it. Enter in the minutes editor
// takes the minutes; Escape closes the pathogen view, else the window ("Transfer").
void AnalysisWindow::orderKeyboard()
{
    setKeyboardOrder({ui.AntropieTl, ui.PrenosBt, ui.DesiScr, ui.Zvolenemereni, ui.nastav_limit, ui.VychoziCas,
                      ui.ZpravaTl, ui.ProgressCommand, ui.Zavrit, ui.RozsahFrekvenci, ui.RozsahFrekvenciDetail, ui.PrepinacP,
                      ui.PrepinacF, ui.Frequency, ui.vlozit, ui.vlozitAll, ui.vlozitAllAll, ui.PrepinacOUTP,
                      ui.PrepinacOUTPF, ui.FrequencyOUT, ui.VychoziCas1, ui.VychoziCasOK, ui.Samazat1,
                      ui.SmazatAll, ui.PatogenyTl, ui.FrequencyOUTPatog, ui.SeradPatogeny, ui.ClosePatogeny},
                     ui.Frequency);
    setKeyCommands({ui.VychoziCasOK}, {ui.ClosePatogeny, ui.Zavrit});
    setEnterCommand(ui.Frequency, ui.vlozit);
}

void AnalysisWindow::setLimitAccess(std::function<int()> read, std::function<void(int)> write)
{
    m_readLimit = std::move(read);
    m_writeLimit = std::move(write);
}

void AnalysisWindow::connectControls()
{
    connect(ui.AntropieTl, &GlassButton::clicked, this, &AnalysisWindow::AntropieTlClick);
    connect(ui.PrenosBt, &GlassButton::clicked, this, &AnalysisWindow::PrenosBtClick);
    connect(ui.ZpravaTl, &GlassButton::clicked, this, &AnalysisWindow::ZpravaTlClick);
    connect(ui.ProgressCommand, &GlassButton::clicked, this, &AnalysisWindow::ProgressClick);
    connect(ui.DesiScr, &QScrollBar::valueChanged, this, &AnalysisWindow::DesiScrChange);
    for (int i = 0; i < ui.Zvolenemereni->count(); ++i)
        connect(ui.Zvolenemereni->button(i), &QRadioButton::clicked, this, [this, i] { ZvolenemereniClick(i); });
    connect(ui.RozsahFrekvenci, &RadioGroup::itemIndexChanged, this, &AnalysisWindow::RozsahFrekvenciClick);
    connect(ui.RozsahFrekvenciDetail, &RadioGroup::itemIndexChanged, this,
            &AnalysisWindow::RozsahFrekvenciDetailClick);
    connect(ui.nastav_limit, &QScrollBar::valueChanged, this, &AnalysisWindow::nastav_limitChange);
    connect(ui.VychoziCas, &QScrollBar::valueChanged, this, &AnalysisWindow::VychoziCasChange);
    connect(ui.VychoziCas1, &QScrollBar::valueChanged, this, &AnalysisWindow::VychoziCas1Change);
    connect(ui.Frequency, &QListWidget::itemSelectionChanged, this, &AnalysisWindow::FrequencyClick);
    connect(ui.FrequencyOUT, &QListWidget::itemClicked, this, &AnalysisWindow::FrequencyOUTClick);
    // Enter (or a double click) on an entry opens its minutes for the arrow keys. The focus moves
    // once the key is done, so that the same Enter does not also take the minutes.
    connect(ui.FrequencyOUT, &QListWidget::itemActivated, this, [this] {
        FrequencyOUTClick();
        QTimer::singleShot(0, ui.VychoziCas1, [this] {
            if (ui.Panel5->isVisible())
                ui.VychoziCas1->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(ui.vlozit, &GlassButton::clicked, this, &AnalysisWindow::vlozitClick);
    connect(ui.vlozitAll, &GlassButton::clicked, this, &AnalysisWindow::vlozitAllClick);
    connect(ui.vlozitAllAll, &GlassButton::clicked, this, &AnalysisWindow::vlozitAllAllClick);
    connect(ui.PrepinacP, &GlassButton::clicked, this, &AnalysisWindow::PrepinacPClick);
    connect(ui.PrepinacF, &GlassButton::clicked, this, &AnalysisWindow::PrepinacFClick);
    connect(ui.PrepinacOUTP, &GlassButton::clicked, this, &AnalysisWindow::PrepinacOUTPClick);
    connect(ui.PrepinacOUTPF, &GlassButton::clicked, this, &AnalysisWindow::PrepinacOUTPFClick);
    connect(ui.VychoziCasOK, &GlassButton::clicked, this, &AnalysisWindow::VychoziCasOKClick);
    connect(ui.Samazat1, &GlassButton::clicked, this, &AnalysisWindow::Samazat1Click);
    connect(ui.SmazatAll, &GlassButton::clicked, this, &AnalysisWindow::SmazatAllClick);
    connect(ui.Zavrit, &GlassButton::clicked, this, &AnalysisWindow::ZavritClick);
    connect(ui.PatogenyTl, &GlassButton::clicked, this, &AnalysisWindow::PatogenyTlClick);
    connect(ui.SeradPatogeny, &QSlider::valueChanged, this, &AnalysisWindow::SeradPatogenyChange);
    connect(ui.ClosePatogeny, &GlassButton::clicked, this, &AnalysisWindow::ClosePatogenyClick);
    connect(ui.FrequencyOUTPatog, &QListWidget::itemClicked, this, &AnalysisWindow::FrequencyOUTClick);
}

// Another client: until its record is loaded the record in memory may still be the previous
// client's, which must not be shown or saved under the new client's file. The window steps aside
// and comes back on the new client's measurement when the main window announces it.
void AnalysisWindow::followClient()
{
    if (m_ownChange || !isVisible())
        return;
    m_returnOnMeasurement = true;
    hide();
}

// A new scan or a reload elsewhere: the window starts again on it.
void AnalysisWindow::followMeasurement()
{
    if (m_ownChange || m_client.PRSAdresaData().isEmpty())
        return;
    if (m_returnOnMeasurement) {
        m_returnOnMeasurement = false;
        show();
    }
    if (isVisible())
        StartClick();
}

void AnalysisWindow::publishMeasurement()
{
    m_Aktz = m_client.KlientdataSc().selectedSlot();
    const QScopedValueRollback<bool> own(m_ownChange, true);
    m_client.chooseMeasurement(m_Aktz, ResultLists::measurementDate(m_client.KlientdataSc(), m_Aktz));
}

void AnalysisWindow::StartClick()
{
    // Until the lists are of the current client and measurement nothing may change or save them.
    const BusyState::Scope busy(m_context.busy());
    m_returnOnMeasurement = false;
    m_startujihotovo = false;
    if (!m_smaller)
        m_smaller = applySmallerWindows();
    const Settings &settings = m_context.settings();
    if (settings.flag(Setting::Variant) && m_context.files().exists(TherapyIcon))
        setWindowIcon(QIcon(m_context.files().nativePath(TherapyIcon)));
    applyColors();

    ui.AntropieTl->show();
    ui.PanelAntropie->hide();
    ui.PrenosBt->hide();

    ui.VychoziCas->setValue(m_look.VychoziCasT);
    ui.VychoziCasC->setText(QString::number(ui.VychoziCas->value()));
    setPrepinac(2);
    setPrepinacOUT(2);
    ui.SeradPatogeny->setValue(1);
    ui.nastav_limit->setValue(limit());
    m_commands->setAvailable({ui.Samazat1, ui.PatogenyTl, ui.vlozit}, false);
    for (QLineEdit *count : {ui.PocetNalezu, ui.PocetNalezuAll, ui.CelkovyTime1, ui.CelkovyTime11,
                             ui.PocetNalezuOut, ui.CelkovytimeC})
        count->clear();

    applyCaptions();
    ui.RozsahFrekvenci->setItemIndex(BandRangeItem);
    VyplnDetailClick();
    placePathogenView();
    hidePathogenView();
    placeWideParts();
    applyFonts();

    m_startujihotovo = true;
    TimerSouborGraf();
    TimerSouborGraf();
    ui.FrequencyOUT->clear();
    ui.CelkovytimeC->clear();
    ui.PocetNalezuOut->clear();
    ui.Frequency->clear();

    // The history starts on its first page and measurement 1; the lists, the output list and the
    // graph are built for that measurement, so that all of them and Aktz agree.
    VysledkyklientSc &record = m_client.recordForUpdate();
    const int measurements = record.measurementCount();
    {
        const QSignalBlocker quiet(ui.DesiScr);
        ui.DesiScr->setMaximum(HistoryPages::pageCount(measurements));
        ui.DesiScr->setValue(1);
    }
    m_Dolindx = 1;
    m_Horindx = qMin(measurements, HistoryPages::PageSize);
    record.aktt(1, 2) = 1;
    record.aktt(1, 3) = 1;
    ui.Zvolenemereni->setItemIndex(0);
    publishMeasurement();

    NactSoubClick();
    FrequencyVyplClick();
    VypocitatGrafClick();

    showPage();
}

void AnalysisWindow::NactSoubClick()
{
    const BusyState::Scope busy(m_context.busy());
    m_Aktz = m_client.KlientdataSc().selectedSlot();
    m_VVHLOUT = m_client.KlientdataSc().outputRows(m_Aktz);
    m_findings.clear();
    hideMinutesEditor(); // its entry belonged to the list before
    if (OutputList::count(m_VVHLOUT) > 0)
        FrequencyOUTtiskClick();
    else
        clearOutputDisplay();
    QCoreApplication::processEvents();
}

// The history labels of the page and its caption.
void AnalysisWindow::showPage()
{
    VynulVSEClick();
    ui.DesiTxtx->setText(HistoryPages::FADesiZv(ui.DesiScr->value()));
    VyplVRCHClick();
}

void AnalysisWindow::VyplVRCHClick()
{
    const VysledkyklientSc &record = m_client.KlientdataSc();
    int zp2 = 0;
    for (int i = m_Dolindx; i <= m_Horindx && zp2 < ui.Datum.size(); ++i, ++zp2) {
        const QDateTime when = DateTimeValue::toDateTime(record.date(i));
        ui.Datum.at(zp2)->setText(LocaleFormat::shortDate(when.date()));
        ui.DDatum.at(zp2)->setText(LocaleFormat::longTime(when.time()));
    }
    ui.Pocetmereni->setText(FATisk(Text::TotalMeasurements) + QString::number(record.measurementCount()));
    ui.Volbamereni->setText(FATisk(Text::SelectedMeasurement) + QString::number(record.aktt(1, 2)));
    ui.Zedne->setText(m_client.DatumKleint());
    ui.Dattxt->setText(FATisk(Text::MeasurementData));
    for (QLineEdit *text : {ui.Pocetmereni, ui.Volbamereni, ui.Zedne, ui.Dattxt})
        fitToField(text);
}

void AnalysisWindow::VynulVSEClick()
{
    for (QLineEdit *text : {ui.Zedne, ui.Volbamereni, ui.DesiTxtx, ui.Pocetmereni})
        text->clear();
    for (QLabel *label : ui.Datum + ui.DDatum)
        label->clear();
}

void AnalysisWindow::AntropieTlClick()
{
    ui.AntropieTl->hide();
    ui.PanelAntropie->show();
    ui.PanelAntropie->raise();
    ui.PrenosBt->show();
}

void AnalysisWindow::PrenosBtClick()
{
    ui.PanelAntropie->hide();
    ui.PrenosBt->hide();
    ui.AntropieTl->show();
}

void AnalysisWindow::DesiScrChange()
{
    const BusyState::Scope busy(m_context.busy());
    NactSoubClick();
    VysledkyklientSc &record = m_client.recordForUpdate();
    const HistoryPages::Page page =
        HistoryPages::page(ui.DesiScr->value(), ui.DesiScr->maximum(), record.measurementCount());
    m_Dolindx = page.Dolindx;
    m_Horindx = page.Horindx;
    record.aktt(1, 2) = quint8(m_Dolindx);
    record.aktt(1, 3) = quint8(m_Dolindx);
    ui.Zvolenemereni->setItemIndex(0);
    publishMeasurement();
    showPage();
    NactSoubClick();
    FrequencyVyplClick();
    VypocitatGrafClick();
}

void AnalysisWindow::ZvolenemereniClick(int item)
{
    const BusyState::Scope busy(m_context.busy());
    VysledkyklientSc &record = m_client.recordForUpdate();
    const HistoryPages::Choice choice = HistoryPages::choose(record.aktt(1, 3), item, record.measurementCount());
    record.aktt(1, 2) = quint8(choice.measurement);
    ui.Zvolenemereni->setItemIndex(choice.item);
    publishMeasurement();
    showPage();
    NactSoubClick();
    FrequencyVyplClick();
    VypocitatGrafClick();
}

void AnalysisWindow::ZavritClick()
{
    transfer();
    const QScopedValueRollback<bool> transferred(m_transferred, true);
    close();
}

void AnalysisWindow::transfer()
{
    const BusyState::Scope busy(m_context.busy());
    if (m_context.settings().flag(Setting::SortOutputs))
        setPrepinacOUT(1);
    TlUlozClick();
    // The main window's refresh announces the measurement this window shows: nothing to follow.
    const QScopedValueRollback<bool> own(m_ownChange, true);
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
    if (!m_transferred && isVisible())
        transfer();
    DesignedWindow::closeEvent(event);
}

void AnalysisWindow::applyColors()
{
    const QList<QWidget *> surfaces{this, ui.Panel1, ui.Panel2, ui.Panel3, ui.PanelAntropie};
    const QList<QWidget *> lists{ui.FrequencyOUT, ui.Frequency};
    const QList<QWidget *> fields{ui.RozsahFrekvenci, ui.RozsahFrekvenciDetail, ui.Panel4, ui.Panel5, ui.Edit3,
                                  ui.Edit4, ui.PocetNalezuOut, ui.PocetNalezu, ui.PocetNalezuAll, ui.CelkovyTime1,
                                  ui.CelkovyTime11, ui.Zedne, ui.Volbamereni, ui.DesiTxtx, ui.Pocetmereni,
                                  ui.Dattxt};
    const auto colour = [this](QWidget *widget, const QColor &color) {
        if (widget == this)
            setWindowColor(color);
        else
            paint(widget, color);
    };
    if (!m_context.files().exists(Setting::Appearance.path)) {
        for (QWidget *widget : surfaces)
            colour(widget, DesignGrey);
        for (QWidget *widget : lists + fields)
            colour(widget, DesignLight);
        return;
    }
    const Appearance &look = m_look.appearance;
    if (look.WindowsColorT) {
        for (QWidget *widget : surfaces)
            colour(widget, fromWindowsColor(look.WindowsColorT));
    }
    if (look.FrekvencyColor1T) {
        for (QWidget *widget : lists)
            colour(widget, fromWindowsColor(look.FrekvencyColor1T));
    }
    if (look.FrekvencyColor2T) {
        for (QWidget *widget : fields + QList<QWidget *>{ui.CelkovytimeCapt, ui.PocetNalezuCapt, ui.CelkovytimeC})
            colour(widget, fromWindowsColor(look.FrekvencyColor2T));
    }
}

void AnalysisWindow::applyCaptions()
{
    ui.Citlivos_popis4->setText(FATisk(Text::Limit));
    ui.PocetNalezuLbl->setText(FATisk(Text::NumberOfFindings));
    ui.PocetNalezuCapt->setText(FATisk(Text::NumberOfFindings));
    ui.Preference->setText(FATisk(Text::Relevancy));
    ui.PreferenceOUT->setText(FATisk(Text::Relevancy));
    ui.Frekvence->setText(FATisk(Text::Frequency));
    ui.FrekvenceOUT->setText(FATisk(Text::Frequency));
    ui.VychoziCasL->setText(FATisk(Text::TimeInMinutes));
    ui.VychoziCasL1->setText(FATisk(Text::TimeInMinutes));
    ui.Samazat1->setText(FATisk(Text::DeleteOne));
    ui.SmazatAll->setText(FATisk(Text::DeleteAll));
    ui.PatogenyTl->setText(FATisk(Text::Pathogens));
    ui.AntropieTl->setText(FATisk(Text::Overview));
    ui.PrenosBt->setText(FATisk(Msg::CloseOverview));
    ui.ZpravaTl->setText(FATisk(Msg::Report));
    ui.ProgressCommand->setText(FATisk(Msg::Progress));
    ui.Zavrit->setText(FATisk(Text::Transfer));
    ui.Dattxt->setText(FATisk(Text::MeasurementData));
    ui.CelkovytimeCapt->setText(FATisk(Text::OverallTime));
    ui.PopisMin->setText(FATisk(Text::OverallTime));
    for (QLineEdit *caption : {ui.PocetNalezuCapt, ui.CelkovytimeCapt, ui.Dattxt})
        fitToField(caption);
    applyAccessibleNames();
}

// Names for screen readers where a caption is only a sign or stands apart from its control.
void AnalysisWindow::applyAccessibleNames()
{
    nameControls({
        {ui.Frequency, Msg::NameChosenFindings},
        {ui.FrequencyOUT, Msg::NameProgramme},
        {ui.FrequencyOUTPatog, Msg::NamePathogens},
        {ui.SeradPatogeny, Msg::NamePathogenOrder},
        {ui.DesiScr, Msg::NameHistoryPage},
        {ui.vlozit, Msg::NameInsertOne},
        {ui.vlozitAll, Msg::NameInsertShown},
        {ui.vlozitAllAll, Msg::NameInsertAll},
        {ui.PrepinacP, Msg::NameSortFindingsByRelevancy},
        {ui.PrepinacF, Msg::NameSortFindingsByFrequency},
        {ui.PrepinacOUTP, Msg::NameSortProgrammeByRelevancy},
        {ui.PrepinacOUTPF, Msg::NameSortProgrammeByFrequency},
        {ui.nastav_limit, Msg::NameLimit},
        {ui.VychoziCas, Msg::NameDefaultMinutes},
        {ui.VychoziCas1, Msg::NameEntryMinutes},
        {ui.ClosePatogeny, Msg::Close},
        {ui.Zavrit, Msg::NameTransfer},
        // Figures the window writes.
        {ui.Edit3, Msg::NameMeasurement},
        {ui.Edit4, Msg::NameMeasurement},
        {ui.Zedne, Msg::NameMeasurement},
        {ui.Celkovytime, Msg::NameLimit},
        {ui.DesiTxtx, Msg::NameHistoryPage},
        {ui.PocetNalezu, Msg::NameChosenCount},
        {ui.PocetNalezuAll, Msg::NameAllCount},
        {ui.CelkovyTime11, Msg::NameChosenMinutes},
        {ui.CelkovyTime1, Msg::NameAllMinutes},
        {ui.PocetNalezuOut, Msg::NameProgrammeCount},
        {ui.CelkovytimeC, Msg::NameTotalTime},
    });
    for (int item = 0; item < ui.Zvolenemereni->count(); ++item)
        ui.Zvolenemereni->button(item)->setAccessibleName(FATisk(Msg::NameHistoryItem).arg(item + 1));
}

void AnalysisWindow::applyFonts()
{
    for (QWidget *command : {static_cast<QWidget *>(ui.Zavrit), static_cast<QWidget *>(ui.PrenosBt),
                             static_cast<QWidget *>(ui.AntropieTl)})
        setPointSize(command, m_look.ScaleFontTXT);
    for (QWidget *text : {ui.Pocetmereni, ui.Volbamereni, ui.Zedne})
        setPointSize(text, qMin(m_look.ScaleFontTXT, HistoryFontLimit));
    QList<QWidget *> small{ui.Dattxt, ui.DesiTxtx};
    for (QLabel *label : ui.Datum + ui.DDatum)
        small << label;
    for (QWidget *text : small)
        setPointSize(text, m_look.ScaleFontTXTSec);
}

// The graph and the history panel run across the whole window.
void AnalysisWindow::placeWideParts()
{
    ui.PaintBox1->resize(width(), ui.PaintBox1->height());
    ui.PanelAntropie->resize(width(), ui.PanelAntropie->height());
}

void AnalysisWindow::resizeEvent(QResizeEvent *event)
{
    DesignedWindow::resizeEvent(event);
    FormResize();
}

void AnalysisWindow::FormResize()
{
    placeWideParts();
    VypocitatGrafClick();
    placePathogenView();
    const int w = width();
    const int h = height();

    // The output list and its commands keep to the right edge; the lists reach the bottom.
    const int bottomGap = ui.Panel1->y() + ui.Panel1->height() - (ui.FrequencyOUT->y() + ui.FrequencyOUT->height());
    for (QWidget *panel : {static_cast<QWidget *>(ui.Panel1), static_cast<QWidget *>(ui.Panel2)})
        panel->resize(panel->width(), h - panel->y());
    ui.Panel2->move(w - ui.Panel2->width(), ui.Panel2->y());
    ui.FrequencyOUT->setGeometry(ui.Panel2->x() - ui.FrequencyOUT->width(), ui.FrequencyOUT->y(),
                                 ui.FrequencyOUT->width(), qMax(0, h - bottomGap - ui.FrequencyOUT->y()));
    ui.Zavrit->move(ui.Zavrit->x(), ui.Panel1->height() - ui.Zavrit->height() - ui.Zavrit->x());

    const int left = quint16(int(std::trunc(w * RangeAt)));
    ui.RozsahFrekvenci->move(left, ui.RozsahFrekvenci->y());
    ui.RozsahFrekvenciDetail->move(left + ui.RozsahFrekvenci->width() + ZoomGap, ui.RozsahFrekvenciDetail->y());
    ui.Panel3->move(quint16(int(std::trunc(w * FindingsAt))), ui.Panel3->y());
    const int listHeight = ui.FrequencyOUT->height();
    for (QWidget *part : {static_cast<QWidget *>(ui.Panel3), static_cast<QWidget *>(ui.RozsahFrekvenci),
                          static_cast<QWidget *>(ui.RozsahFrekvenciDetail)})
        part->resize(part->width(), listHeight);
    ui.Frequency->resize(ui.Frequency->width(), qMax(0, listHeight - ui.Frequency->y() - (ui.Frequency->x())));
}

int AnalysisWindow::limit() const
{
    return m_readLimit ? m_readLimit() : ui.nastav_limit->value();
}

void AnalysisWindow::TimerSouborGraf()
{
    m_context.waits().tickWait(1);
}

void AnalysisWindow::ZpravaTlClick()
{
    if (const Outcome failed = ReportCommand::run(m_context, m_client, limit(), m_look.Languagem, *m_printer))
        report(*failed);
}

// Follows the picked finding, else the output entry last clicked.
void AnalysisWindow::ProgressClick()
{
    std::optional<Progress::Frequency> frequency;
    if (m_Pozadavek > 0 && m_Pozadavek <= m_findings.size())
        frequency = Progress::fromCode(band(), m_findings.at(m_Pozadavek - 1).code);
    else if (m_PozadavekOUT > 0 && m_PozadavekOUT <= OutputList::count(m_VVHLOUT))
        frequency = Progress::locate(OutputList::entry(m_VVHLOUT, m_PozadavekOUT).hz);
    if (m_openProgress)
        m_openProgress(frequency);
}

} // namespace orvex
