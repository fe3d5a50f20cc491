#include "MainWindow.h"
#include "core/text/MessageNumbers.h"

#include "WaveArt.h"
#include "core/results/ResultLists.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/text/Catalogue.h"
#include "core/files/HandOverFiles.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/windows/DesignFont.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/WindowScaling.h"
#include "ui/widgets/WindowsColor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace orvex {

namespace {

const QString ProductTitle = QStringLiteral("Orvex Scan " ORVEX_VERSION);
const QString WebAddress = QStringLiteral("www.orvex-scan.eu");
const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex ScanVV.ico");

// Borders and title bar of the original layout's window around its client area.
const QSize DesignFrame(16, 39);

const QColor DesignColor(233, 233, 233);
const QColor VariantColor(0, 128, 128); // teal
const QColor DarkColor(128, 128, 128);  // grey

void setBaseColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, color);
    widget->setPalette(pal);
}

} // namespace

MainWindow::MainWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm1", QSize(1232, 638), CatalogueWindow::Main}, context, look, client, parent)
    , m_terminate([] { QCoreApplication::exit(0); })
{
    ui = buildMainControls(this);
    m_commands = new CommandGate(context.busy(),
                                 {ui.Tlacitko, ui.GrafEdit, ui.FQToolopen, ui.ExportTl, ui.FrequGENER, ui.Otevrit,
                                  ui.Novy, ui.BtDelete, ui.EditN, ui.Konec, ui.Adresar},
                                 this);
    ui.Image1->setPixmap(waveArt(ui.Image1->size(), QStringLiteral("Orvex Scan")));
    ui.Image2->setPixmap(waveArt(ui.Image2->size()));

    TimerOdlozZapsat = makeTimer("TimerOdlozZapsat", 2000, &MainWindow::TimerOdlozZapsatTimer);
    TimerOkna = makeTimer("TimerOkna", 6000, &MainWindow::TimerOknaTimer);

    connect(ui.nastav_citlivost, &QScrollBar::valueChanged, this, &MainWindow::nastav_citlivostChange);
    connect(ui.pricist, &QScrollBar::valueChanged, this, &MainWindow::pricistChange);
    connect(ui.PlusRife, &QScrollBar::valueChanged, this, &MainWindow::PlusRifeChange);
    connect(ui.Konec, &GlassButton::clicked, this, &MainWindow::KonecClick);
    connect(ui.Tlacitko, &GlassButton::clicked, this, &MainWindow::TlacitkoClick);
    connect(ui.GrafEdit, &GlassButton::clicked, this, &MainWindow::GrafEditClick);
    connect(ui.Zprava, &GlassButton::clicked, this, &MainWindow::ZpravaClick);
    connect(ui.ProgressCommand, &GlassButton::clicked, this, &MainWindow::ProgressClick);
    connectClientCommands();
    orderKeyboard();
    connectExportCommands();

    m_context.settings().setObserver(this);
    Language(); // FormCreate
}

MainWindow::~MainWindow()
{
    m_context.settings().setObserver(nullptr);
}

// Tab follows the work: the client commands and the progress, the sensitivity, the location note, the scan and its
// commands, the export settings and the export, then the lists. The window opens on "Open".
void MainWindow::orderKeyboard()
{
    setKeyboardOrder({ui.Otevrit, ui.Novy, ui.EditN, ui.BtDelete, ui.Adresar, ui.Konec, ui.ProgressCommand,
                      ui.nastav_citlivost, ui.Poznamka3, ui.Tlacitko, ui.GrafEdit, ui.FQToolopen, ui.FrequGENER,
                      ui.Zprava, ui.pricist, ui.PlusRife, ui.detail_samost3, ui.ExportTl, ui.Frequency3,
                      ui.Frequency1, ui.Frequency2, ui.Frequency, ui.FrequencyOUT});
}

QTimer *MainWindow::makeTimer(const char *name, int interval, void (MainWindow::*handler)())
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

// The start-up routine. A damaged settings file is reported by the settings layer, which gives
// its default, so every step runs.
void MainWindow::Language()
{
    Settings &settings = m_context.settings();
    FileStore &files = m_context.files();

    // First: every message of the start-up, a damaged settings file's too, speaks the language.
    m_look.Languagem = settings.integer(Setting::Language);

    applyWindowLook();
    applyAppearance();

    m_startuji = true;
    m_AdrSmer.clear();
    m_client.chooseRecord(QString());
    m_client.setResultsPath(QString());
    m_client.setRegisterDirectory(QString());
    PoNastavClick();

    settings.remove(Setting::LastExportOld);

    applySmallerWindows();

    // Creation errors are not reported: a missing directory only means defaults.
    for (const QString &dir : {Dirs::Data, Dirs::ClientData, Dirs::TextScratch, Dirs::Therapy, Dirs::DefaultRegister})
        files.makeDir(dir);

    if (!files.exists(Setting::FreshScanRegister.path)) {
        settings.setFlag(Setting::FreshScanRegister, true); // an empty register of 96-byte records
        TimerSouborAll();
    }

    showToday();

    // A marker left behind means a second instance or an abnormal end: ask once the window is up.
    if (settings.flag(Setting::RunMarker))
        TimerOkna->start();
    settings.setFlag(Setting::RunMarker, true);

    m_look.VychoziCasT = settings.byte(Setting::DefaultMinutes);

    m_look.ScaleFontTXT = settings.byte(Setting::FontScale);
    m_look.ScaleFontTXTSec = qMin(m_look.ScaleFontTXT, 10);
    if (settings.flag(Setting::SmallerWindows)) {
        m_look.ScaleFontTXT = qMin(m_look.ScaleFontTXT, 10);
        m_look.ScaleFontTXTSec = 8;
    }

    settings.remove(Setting::Animal); // start in person mode
    ui.PersonL->setText(FATisk(settings.flag(Setting::Animal) ? Msg::AnimalName : Msg::PersonName));
    settings.remove(Setting::LikeLast);

    applyCaptions();
    applyFontSizes();
    applyCommandCaptions();

    if (settings.flag(Setting::Electrodes))
        m_context.dialogs().information(FATisk(Msg::HoldElectrodes));

    // No client yet.
    m_otevrsoubor = false;
    m_commands->setAvailable({ui.Tlacitko, ui.ExportTl, ui.GrafEdit, ui.FQToolopen}, false);
    ui.UlozenoOK->setChecked(false);
    m_commands->setAvailable(ui.Adresar, true);

    reopenLastClient();

    m_AdrSmer.clear();
    WindowScaling::centreOnScreen(this);
    m_startuji = false;
}

void MainWindow::applyWindowLook()
{
    Settings &settings = m_context.settings();
    const bool variant = settings.flag(Setting::Variant);
    setWindowTitle(variant ? ProductTitle : ProductTitle + QString(106, QLatin1Char(' ')) + WebAddress);
    applyVariantLook({DesignColor, DarkColor, VariantColor, DarkColor}, VariantIcon);
}

void MainWindow::applyAppearance()
{
    const FileStore &files = m_context.files();
    if (!files.exists(Setting::Appearance.path))
        return;
    QStringList lines = m_context.settings().lines(Setting::Appearance);
    lines.resize(7); // missing lines read as empty
    Appearance &look = m_look.appearance;
    look.NameWindowT = lines.at(0);
    look.NadpisWindowT = lines.at(1);
    look.AdrLogoT = lines.at(2);
    look.WindowsColorT = TextHelpers::FABarvaPrevod(lines.at(3));
    look.FrekvencyColor1T = TextHelpers::FABarvaPrevod(lines.at(4));
    look.FrekvencyColor2T = TextHelpers::FABarvaPrevod(lines.at(5));
    look.TlacitkoColorT = TextHelpers::FABarvaPrevod(lines.at(6));

    if (!look.AdrLogoT.isEmpty() && files.exists(look.AdrLogoT)) {
        const QPixmap logo(files.nativePath(look.AdrLogoT));
        if (!logo.isNull())
            ui.Image1->setPixmap(logo);
    }
    if (!look.NameWindowT.isEmpty())
        setWindowTitle(QStringLiteral("Orvex ") + look.NameWindowT);
    if (look.WindowsColorT)
        setWindowColor(fromWindowsColor(look.WindowsColorT));
    if (look.FrekvencyColor1T) {
        const QColor bands = fromWindowsColor(look.FrekvencyColor1T);
        for (QWidget *w : std::initializer_list<QWidget *>{ui.Frequency1, ui.Frequency, ui.Frequency2, ui.Frequency3,
                                                           ui.Limitime, ui.Cas_celk, ui.Cas_celk1, ui.Cas_celk2,
                                                           ui.Cas_celk3})
            setBaseColor(w, bands);
    }
    if (look.FrekvencyColor2T) {
        const QColor output = fromWindowsColor(look.FrekvencyColor2T);
        for (QWidget *w : std::initializer_list<QWidget *>{ui.PocetNalezuOut, ui.Celkovytime, ui.CelkovytimeCapt,
                                                           ui.FrequencyOUT, ui.Edit3, ui.Edit4})
            setBaseColor(w, output);
        ui.Tlacitko->setGlowColor(output);
        ui.Adresar->setGlowColor(output);
    }
    if (look.TlacitkoColorT) {
        const QColor glow = fromWindowsColor(look.TlacitkoColorT);
        for (GlassButton *button : {ui.Otevrit, ui.Novy, ui.EditN, ui.BtDelete, ui.Konec, ui.FQToolopen,
                                    ui.FrequGENER, ui.ExportTl, ui.Zprava, ui.ProgressCommand})
            button->setGlowColor(glow);
    }
}

void MainWindow::applyFontSizes()
{
    const int commands = m_look.ScaleFontTXT;
    const int texts = m_look.ScaleFontTXTSec;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Otevrit, ui.Novy, ui.BtDelete, ui.EditN, ui.Konec, ui.Adresar,
                                                       ui.GrafEdit, ui.FQToolopen, ui.FrequGENER, ui.Zprava, ui.ProgressCommand, ui.Citlivos_popis,
                                                       ui.Tlacitko, ui.ExportTl})
        setPointSize(w, commands);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui.PersonL, ui.Jmeno, ui.Prijmeni, ui.JmenoFix, ui.Datum_popis, ui.Datum_naroz_den, ui.Datum_naroz_mesic,
             ui.Datum_naroz_rok, ui.Datum_den_popis, ui.Datum_mesic_popis, ui.Datum_rok_popis, ui.Bydliste_popis,
             ui.Bydliste1, ui.Bydliste2, ui.Poznamka_popis, ui.Poznamka1, ui.Poznamka2, ui.Telefon_popis, ui.Telefon,
             ui.Email_Popis, ui.Email, ui.Aktualni_misto, ui.Poznamka3, ui.Edit3, ui.Edit4, ui.Limitime,
             ui.LimitPopis, ui.Celkovytime, ui.CelkovytimeCapt})
        setPointSize(w, texts);
    for (QLineEdit *count : ui.countEdits())
        setPointSize(count, texts);
    for (QListWidget *list : ui.lists())
        setPointSize(list, commands >= 12 ? 10 : 8);
}

void MainWindow::applyCaptions()
{
    ui.setCaptions(*this);
    applyAccessibleNames();
    ui.LimitPopis->setText(FATisk(Msg::Limit));
    ui.Aktualni_misto->setText(FATisk(Msg::CurrentLocation));
    ui.CelkovytimeCapt->setText(FATisk(Msg::TotalTime));
}

// What a screen reader says of the controls that have no caption of their own.
void MainWindow::applyAccessibleNames()
{
    const std::pair<QListWidget *, QLineEdit *> bands[] = {
        {ui.Frequency3, ui.Cas_celk3}, {ui.Frequency1, ui.Cas_celk1}, {ui.Frequency2, ui.Cas_celk2},
        {ui.Frequency, ui.Cas_celk}};
    for (int band = 1; band <= 4; ++band) {
        bands[band - 1].first->setAccessibleName(FATisk(Msg::NameBandList).arg(band).arg(ResultLists::bandRange(band)));
        bands[band - 1].second->setAccessibleName(FATisk(Msg::NameBandCount).arg(band));
    }
    nameControls({
        {ui.FrequencyOUT, Msg::NameProgramme},    {ui.PocetNalezuOut, Msg::NameProgrammeCount},
        {ui.nastav_citlivost, Msg::NameSensitivity}, {ui.pricist, Msg::NamePlusMinutes},
        {ui.PlusRife, Msg::NameExportMinutes},    {ui.UlozenoOK, Msg::NameSaved},
        {ui.Poznamka3, Msg::NameLocationNote},    {ui.Datum_aktual, Msg::NameToday},
        {ui.Limitime, Msg::NameLimit},            {ui.Celkovytime, Msg::NameTotalTime},
        {ui.CelkovytimeCapt, Msg::NameTotalTime}, {ui.Edit3, Msg::NameMeasurement},
        {ui.Edit4, Msg::NameMeasurement},
        // Commands whose caption is a sign, an abbreviation or in one language only.
        {ui.Novy, Msg::NameNewClient},            {ui.EditN, Msg::NameEditClient},
        {ui.BtDelete, Msg::NameDeleteClient},     {ui.Tlacitko, Msg::NameStartScan},
        {ui.FQToolopen, Msg::NameFrequencyTool},  {ui.FrequGENER, Msg::NameGenerator},
    });
    // The layouts are named by one sign each.
    for (int item = 0; item < ui.detail_samost3->count(); ++item)
        ui.detail_samost3->button(item)->setAccessibleName(FATisk(Msg::NameBlocksByTime + item));
}

void MainWindow::applyCommandCaptions()
{

    ui.Otevrit->setText(FATisk(Msg::OpenCommand));
    ui.Novy->setText(FATisk(Msg::NewCommand));
    ui.BtDelete->setText(QStringLiteral("      ") + FATisk(Msg::DeleteCommand));
    ui.EditN->setText(m_look.Languagem == 3 ? QStringLiteral("  Redigera") : QStringLiteral("          Edit"));
    ui.Konec->setText(FATisk(Msg::EndCommand));
    ui.Adresar->setText(FATisk(Msg::SettingCommand));
    ui.ExportTl->setText(FATisk(Msg::SaveCommand));
    ui.Citlivos_popis->setText(FATisk(Msg::Sensitivity));
    ui.GrafEdit->setText(FATisk(Msg::Graph));
    ui.FrequGENER->setText(FATisk(Msg::RirGenerator));
    ui.Zprava->setText(FATisk(Msg::Report));
    ui.ProgressCommand->setText(FATisk(Msg::Progress));
}

void MainWindow::reopenLastClient()
{
    Settings &settings = m_context.settings();
    // An empty line names no client either.
    const QString last = settings.flag(Setting::OpenLast) ? settings.line(Setting::CurrentRecord) : QString();
    if (last.isEmpty()) {
        settings.remove(Setting::CurrentRecord); // no current client
        return;
    }
    m_client.chooseRecord(last);
    // The companion programs learn the client from the hand-over file; without it there is no reopen.
    if (HandOverFiles::publishLine(settings, m_context.waits(), Setting::CurrentRecordShared, m_client.PRSAdresaAkt())) {
        m_client.chooseRecord(QString());
        return;
    }
    TimerOdlozZapsat->start();
}

void MainWindow::PoNastavClick()
{
    const BusyState::Scope busy(m_context.busy());
    Settings &settings = m_context.settings();
    m_client.setRegisterDirectory(settings.line(Setting::RegisterDir)); // blanks are kept
    // The controls clamp stored values to their ranges.
    ui.nastav_citlivost->setValue(settings.byte(Setting::Sensitivity));
    ui.detail_samost3->setItemIndex(settings.byte(Setting::BatchLayout));
    ui.pricist->setValue(settings.byte(Setting::PlusMinutes));
    ui.PlusRife->setValue(settings.byte(Setting::ExportMinutes));
    m_LimitCate = settings.byte(Setting::Limit);
    showLimit();
    QCoreApplication::processEvents();
    TimerSouborAll();
}

void MainWindow::TimerSouborAll()
{
    m_context.waits().shortWait();
}

void MainWindow::KonecClick()
{
    if (m_commands->isAvailable(ui.ExportTl))
        ExportTlClick(); // the shown measurement is exported before the question
    if (!m_context.dialogs().question(FATisk(Msg::ReallyQuit)))
        return;
    QCoreApplication::processEvents();
    endProgram();
}

void MainWindow::endProgram()
{
    m_context.settings().remove(Setting::RunMarker);
    m_terminate();
}

void MainWindow::nastav_citlivostChange()
{
    ui.citlivost_ukazatel->setText(QString::number(ui.nastav_citlivost->value()));
}

void MainWindow::pricistChange()
{
    ui.Kolikmin->setText(QString::number(ui.pricist->value()));
}

void MainWindow::PlusRifeChange()
{
    ui.PlusRifeStav->setText(QString::number(ui.PlusRife->value()));
}

void MainWindow::TimerOdlozZapsatTimer()
{
    if (m_context.busy().isBusy())
        return; // a timer fires during waits too: the load comes at a later tick
    TimerOdlozZapsat->stop();
    NactiklientClick();
}

void MainWindow::TimerOknaTimer()
{
    TimerOkna->stop();
    if (!m_context.dialogs().question(FATisk(Msg::AlreadyRunning)))
        m_terminate();
}

// The rules measure the outer size of the original layout: the client area plus its design frame.
// The frame a Linux window manager reports comes late and may have any height, so it is not used:
// the lists would end below the client area.
void MainWindow::FormResize()
{
    const int H = height() + DesignFrame.height();
    const int W = width() + DesignFrame.width();
    const auto round = [](double value) { return int(roundHalfEven(value)); };
    // Smaller windows keep their scaled vertical layout.
    if (!m_context.settings().flag(Setting::SmallerWindows)) {
        const int bottomHeight = ui.Panel6->height();
        ui.Panel6->move(ui.Panel6->x(), H - round(bottomHeight * 2.5));
        ui.PanelDole->move(ui.PanelDole->x(), H - ui.PanelDole->height() - round(bottomHeight * 1.5));
        ui.Panel3->move(ui.Panel3->x(), ui.PanelDole->y());
        const int line = round(H * 0.65);
        ui.PanelCitliv->move(ui.PanelCitliv->x(), line - ui.PanelCitliv->height());
        ui.PanelPicture->move(ui.PanelPicture->x(), line - ui.PanelPicture->height());
        ui.Datum_aktual->move(ui.Datum_aktual->x(), ui.PanelPicture->y());
        const int listHeight = ui.Panel6->y() + ui.Panel6->height() - ui.Frequency->y();
        for (QListWidget *list : ui.lists())
            list->resize(list->width(), listHeight);
    }
    const int left = int(W * 0.14); // truncated
    for (QWidget *panel : std::initializer_list<QWidget *>{ui.PnaelJm, ui.PanelDole, ui.PanelPicture})
        panel->move(left, panel->y());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The result panel keeps to the right edge over the full height.
    ui.PanelFq->setGeometry(width() - ui.PanelFq->width(), 0, ui.PanelFq->width(), height());
    FormResize();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The main window ends the program even while other windows are open.
    endProgram();
}

} // namespace orvex
