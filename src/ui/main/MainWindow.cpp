// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "BuiltInPictures.h"
#include "core/settings/StartingLanguage.h"
#include "core/text/MessageNumbers.h"
#include "core/text/ScreenNumbers.h"

#include "core/results/ResultLists.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/text/Catalogue.h"
#include "core/files/HandOverFiles.h"
#include "core/text/Rounding.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/FitText.h"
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
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace orvex {

namespace {

const QString ProductTitle = QStringLiteral("Orvex Scan " ORVEX_VERSION);
const QString WebAddress = QStringLiteral("www.orvex-scan.eu");
const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex ScanVV.ico");
constexpr int CommandIndent = 6; // blanks before the Edit and Delete captions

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
    BuiltInPictures art({QStringLiteral(":/art/logo.png"), QStringLiteral(":/art/wave.png")});
    ui = buildMainControls(this);
    m_commands =
        new CommandGate(context.busy(),
                        {ui.scanButton, ui.graphButton, ui.frequencyToolButton, ui.exportButton, ui.generatorButton,
                         ui.openButton, ui.newButton, ui.deleteButton, ui.editButton, ui.quitButton, ui.settingsButton,
                         // They read the measurement a scan or a load is replacing.
                         ui.reportButton, ui.ProgressCommand},
                        this);
    const QList<QPixmap> pictures = art.pictures();
    ui.logoPicture->setPixmap(pictures[0]);
    ui.wavePicture->setPixmap(pictures[1]);

    reopenTimer = makeTimer("TimerOdlozZapsat", 2000, &MainWindow::reopenLastClientLater);
    runMarkerTimer = makeTimer("TimerOkna", 6000, &MainWindow::askRunMarkerQuestion);

    connect(ui.sensitivityBar, &QScrollBar::valueChanged, this, &MainWindow::sensitivityChanged);
    connect(ui.plusMinutesBar, &QScrollBar::valueChanged, this, &MainWindow::plusMinutesChanged);
    connect(ui.exportMinutesBar, &QScrollBar::valueChanged, this, &MainWindow::exportMinutesChanged);
    // The limit is the settings' or the analysis window's; the lists keep theirs until refilled.
    connect(&client, &CurrentClient::displayLimitChanged, this, &MainWindow::showLimit);
    connect(ui.quitButton, &GlassButton::clicked, this, &MainWindow::quit);
    connect(ui.scanButton, &GlassButton::clicked, this, &MainWindow::startScan);
    connect(ui.graphButton, &GlassButton::clicked, this, &MainWindow::openAnalysis);
    connect(ui.reportButton, &GlassButton::clicked, this, &MainWindow::printReport);
    connect(ui.ProgressCommand, &GlassButton::clicked, this, &MainWindow::ProgressClick);
    connectClientCommands();
    orderKeyboard();
    connectExportCommands();

    m_context.settings().setObserver(this);
    applyLanguage(); // FormCreate
}

MainWindow::~MainWindow()
{
    m_context.settings().setObserver(nullptr);
}

// Tab follows the work: the client commands and the progress, the sensitivity, the location note, the scan and its
// commands, the export settings and the export, then the lists. The window opens on "Open".
void MainWindow::orderKeyboard()
{
    setKeyboardOrder({ui.openButton, ui.newButton, ui.editButton, ui.deleteButton, ui.settingsButton, ui.quitButton,
                      ui.ProgressCommand, ui.sensitivityBar, ui.locationNoteEdit, ui.scanButton, ui.graphButton,
                      ui.frequencyToolButton, ui.generatorButton, ui.reportButton, ui.plusMinutesBar,
                      ui.exportMinutesBar, ui.blocksChoice, ui.exportButton, ui.band1List, ui.band2List, ui.band3List,
                      ui.band4List, ui.outputList});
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
void MainWindow::applyLanguage()
{
    Settings &settings = m_context.settings();
    FileStore &files = m_context.files();

    // First: every message of the start-up, a damaged settings file's too, speaks the language.
    m_look.language = chosenLanguage(settings, m_look.system);

    applyWindowLook();
    applyAppearance();

    m_starting = true;
    m_client.chooseRecord(QString());
    m_client.setResultsPath(QString());
    m_client.setRegisterDirectory(QString());
    applySettings();

    settings.remove(Setting::LastExportOld);

    applySmallerWindows();

    // Creation errors are not reported: a missing directory only means defaults.
    for (const QString &dir : {Dirs::Data, Dirs::ClientData, Dirs::TextScratch, Dirs::Therapy, Dirs::DefaultRegister})
        (void)files.makeDir(dir);

    if (!files.exists(Setting::FreshScanRegister.path)) {
        settings.setFlag(Setting::FreshScanRegister, true); // an empty register of 96-byte records
        shortWait();
    }

    showToday();

    // A marker left behind means a second instance or an abnormal end: ask once the window is up.
    // The new marker is written once the window is shown (finishStartUp): the write waits for the disk.
    if (settings.flag(Setting::RunMarker))
        runMarkerTimer->start();

    m_look.defaultMinutes = settings.byte(Setting::DefaultMinutes);

    m_look.buttonPointSize = settings.byte(Setting::FontScale);
    m_look.textPointSize = qMin(m_look.buttonPointSize, 10);
    if (settings.flag(Setting::SmallerWindows)) {
        m_look.buttonPointSize = qMin(m_look.buttonPointSize, 10);
        m_look.textPointSize = 8;
    }

    settings.remove(Setting::Animal); // start in person mode
    ui.personLabel->setText(catalogueText(settings.flag(Setting::Animal) ? Msg::AnimalName : Msg::PersonName));
    settings.remove(Setting::LikeLast);

    applyCaptions();
    applyFontSizes();
    applyCommandCaptions();

    if (settings.flag(Setting::Electrodes))
        m_context.dialogs().information(catalogueText(Msg::HoldElectrodes));

    // No client yet.
    m_client.setOpenedWithOpen(false);
    m_commands->setAvailable({ui.scanButton, ui.exportButton, ui.graphButton, ui.frequencyToolButton}, false);
    ui.exportedBox->setChecked(false);
    m_commands->setAvailable(ui.settingsButton, true);

    reopenLastClient();

    WindowScaling::centreOnScreen(this);
    m_starting = false;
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
    m_look.appearance = AppearanceFile::read(files, m_context.settings());
    const Appearance &look = m_look.appearance;

    if (!look.logoPath.isEmpty() && files.exists(look.logoPath)) {
        const QPixmap logo(files.nativePath(look.logoPath));
        if (!logo.isNull())
            ui.logoPicture->setPixmap(logo);
    }
    if (!look.windowBarText.isEmpty())
        setWindowTitle(QStringLiteral("Orvex ") + look.windowBarText);
    if (look.windowColour)
        setWindowColor(fromWindowsColor(look.windowColour));
    if (look.listColour) {
        const QColor bands = fromWindowsColor(look.listColour);
        for (QWidget *w : std::initializer_list<QWidget *>{ui.band2List, ui.band4List, ui.band3List, ui.band1List,
                                                           ui.limitEdit, ui.band4CountEdit, ui.band2CountEdit,
                                                           ui.band3CountEdit, ui.band1CountEdit})
            setBaseColor(w, bands);
    }
    if (look.outputColour) {
        const QColor output = fromWindowsColor(look.outputColour);
        for (QWidget *w :
             std::initializer_list<QWidget *>{ui.outputCountEdit, ui.totalTimeEdit, ui.totalTimeCaption, ui.outputList,
                                              ui.measurementHeadingEdit, ui.measurementDateEdit})
            setBaseColor(w, output);
        ui.scanButton->setGlowColor(output);
        ui.settingsButton->setGlowColor(output);
    }
    if (look.buttonGlowColour) {
        const QColor glow = fromWindowsColor(look.buttonGlowColour);
        for (GlassButton *button :
             {ui.openButton, ui.newButton, ui.editButton, ui.deleteButton, ui.quitButton, ui.frequencyToolButton,
              ui.generatorButton, ui.exportButton, ui.reportButton, ui.ProgressCommand})
            button->setGlowColor(glow);
    }
}

void MainWindow::applyFontSizes()
{
    const int commands = m_look.buttonPointSize;
    const int texts = m_look.textPointSize;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui.openButton, ui.newButton, ui.deleteButton, ui.editButton, ui.quitButton, ui.settingsButton,
             ui.graphButton, ui.frequencyToolButton, ui.generatorButton, ui.reportButton, ui.ProgressCommand,
             ui.sensitivityCaption, ui.scanButton, ui.exportButton})
        setPointSize(w, commands);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui.personLabel, ui.firstNameEdit, ui.surnameEdit, ui.letterEdit, ui.birthDateLabel, ui.birthDayEdit,
             ui.birthMonthEdit, ui.birthYearEdit, ui.birthDayLabel, ui.birthMonthLabel, ui.birthYearLabel,
             ui.addressLabel, ui.address1Edit, ui.address2Edit, ui.noteLabel, ui.note1Edit, ui.note2Edit, ui.phoneLabel,
             ui.phoneEdit, ui.emailLabel, ui.emailEdit, ui.currentLocationLabel, ui.locationNoteEdit,
             ui.measurementHeadingEdit, ui.measurementDateEdit, ui.limitEdit, ui.limitCaption, ui.totalTimeEdit,
             ui.totalTimeCaption})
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
    ui.limitCaption->setText(catalogueText(Msg::Limit));
    ui.currentLocationLabel->setText(catalogueText(Msg::CurrentLocation));
    ui.totalTimeCaption->setText(catalogueText(Msg::TotalTimeShown));
    ui.plusMinutesCaption->setText(catalogueText(Msg::PlusMinutesCaption));
    ui.exportMinutesCaption->setText(catalogueText(Msg::ExportMinutesCaption));
    for (QLabel *caption : {ui.plusMinutesCaption, ui.exportMinutesCaption})
        fitToField(caption);
}

// What a screen reader says of the controls that have no caption of their own.
void MainWindow::applyAccessibleNames()
{
    const std::pair<QListWidget *, QLineEdit *> bands[] = {
        {ui.band1List, ui.band1CountEdit}, {ui.band2List, ui.band2CountEdit}, {ui.band3List, ui.band3CountEdit},
        {ui.band4List, ui.band4CountEdit}};
    const ScreenNumbers numbers = ScreenNumbers::ofLanguage(m_look.language);
    for (int band = 1; band <= 4; ++band) {
        bands[band - 1].first->setAccessibleName(
            catalogueText(Msg::NameBandList).arg(band).arg(numbers.line(ResultLists::bandRange(band))));
        bands[band - 1].second->setAccessibleName(catalogueText(Msg::NameBandCount).arg(band));
    }
    nameControls({
        {ui.outputList, Msg::NameProgramme},    {ui.outputCountEdit, Msg::NameProgrammeCount},
        {ui.sensitivityBar, Msg::NameSensitivity}, {ui.plusMinutesBar, Msg::NamePlusMinutes},
        {ui.exportMinutesBar, Msg::NameExportMinutes},    {ui.exportedBox, Msg::NameSaved},
        {ui.locationNoteEdit, Msg::NameLocationNote},    {ui.todayEdit, Msg::NameToday},
        {ui.limitEdit, Msg::NameLimit},            {ui.totalTimeEdit, Msg::NameTotalTime},
        {ui.totalTimeCaption, Msg::NameTotalTime}, {ui.measurementHeadingEdit, Msg::NameMeasurement},
        {ui.measurementDateEdit, Msg::NameMeasurement},
        // Commands whose caption is a sign, an abbreviation or in one language only.
        {ui.newButton, Msg::NameNewClient},            {ui.editButton, Msg::NameEditClient},
        {ui.deleteButton, Msg::NameDeleteClient},     {ui.scanButton, Msg::NameStartScan},
        {ui.frequencyToolButton, Msg::NameFrequencyTool},  {ui.generatorButton, Msg::NameGenerator},
        {ui.blocksChoice, Msg::NameBlocksChoice},
    });
    // The layouts are named by one sign each.
    for (int item = 0; item < ui.blocksChoice->count(); ++item)
        ui.blocksChoice->button(item)->setAccessibleName(catalogueText(Msg::NameBlocksByTime + item));
}

void MainWindow::applyCommandCaptions()
{

    ui.openButton->setText(catalogueText(Msg::OpenCommand));
    ui.newButton->setText(catalogueText(Msg::NewCommand));
    // Indented as the catalogue indents the captions above them.
    const QString indent(CommandIndent, QLatin1Char(' '));
    ui.deleteButton->setText(indent + catalogueText(Msg::DeleteCommand));
    ui.editButton->setText(indent + catalogueText(Msg::EditCommand));
    ui.quitButton->setText(catalogueText(Msg::EndCommand));
    ui.settingsButton->setText(catalogueText(Msg::SettingCommand));
    ui.exportButton->setText(catalogueText(Msg::SaveCommand));
    ui.sensitivityCaption->setText(catalogueText(Msg::Sensitivity));
    ui.scanButton->setText(catalogueText(Msg::ScanCommand));
    ui.graphButton->setText(catalogueText(Msg::Graph));
    ui.generatorButton->setText(catalogueText(Msg::RirGenerator));
    ui.reportButton->setText(catalogueText(Msg::Report));
    ui.ProgressCommand->setText(catalogueText(Msg::Progress));
    fitToField(ui.sensitivityCaption); // long in Russian at the larger font sizes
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
    if (!HandOverFiles::publishLine(settings, m_context.waits(), Setting::CurrentRecordShared, m_client.recordPath())) {
        m_client.chooseRecord(QString());
        return;
    }
    reopenTimer->start();
}

void MainWindow::applySettings()
{
    const BusyState::Scope busy(m_context.busy());
    Settings &settings = m_context.settings();
    m_client.setRegisterDirectory(settings.line(Setting::RegisterDir)); // blanks are kept
    // The controls clamp stored values to their ranges.
    ui.sensitivityBar->setValue(settings.byte(Setting::Sensitivity));
    ui.blocksChoice->setItemIndex(settings.byte(Setting::BatchLayout));
    ui.plusMinutesBar->setValue(settings.byte(Setting::PlusMinutes));
    ui.exportMinutesBar->setValue(settings.byte(Setting::ExportMinutes));
    m_client.setDisplayLimit(settings.byte(Setting::Limit)); // shown when it changes
    QCoreApplication::processEvents();
    // At start-up the refresh has only read files and no window is shown yet: its wait comes once
    // the prepared window is shown (finishStartUp), which then appears that much sooner.
    if (m_starting)
        m_startUpWaitPending = true;
    else
        shortWait();
}

void MainWindow::finishStartUp()
{
    // The window is ready for use by now: its commands, and the focus on the first of them, are not
    // held back for the wait.
    if (std::exchange(m_startUpWaitPending, false))
        shortWait();
    m_context.settings().setFlag(Setting::RunMarker, true);
}

void MainWindow::shortWait()
{
    m_context.waits().shortWait();
}

void MainWindow::quit()
{
    if (m_commands->isAvailable(ui.exportButton))
        exportMeasurement(); // the shown measurement is exported before the question
    if (!m_context.dialogs().question(catalogueText(Msg::ReallyQuit)))
        return;
    QCoreApplication::processEvents();
    endProgram();
}

void MainWindow::endProgram()
{
    m_context.settings().remove(Setting::RunMarker);
    m_terminate();
}

void MainWindow::sensitivityChanged()
{
    ui.sensitivityLabel->setText(QString::number(ui.sensitivityBar->value()));
}

void MainWindow::plusMinutesChanged()
{
    ui.plusMinutesLabel->setText(QString::number(ui.plusMinutesBar->value()));
}

void MainWindow::exportMinutesChanged()
{
    ui.exportMinutesLabel->setText(QString::number(ui.exportMinutesBar->value()));
}

void MainWindow::reopenLastClientLater()
{
    if (m_context.busy().isBusy())
        return; // a timer fires during waits too: the load comes at a later tick
    reopenTimer->stop();
    loadClient();
}

void MainWindow::askRunMarkerQuestion()
{
    runMarkerTimer->stop();
    if (!m_context.dialogs().question(catalogueText(Msg::AlreadyRunning)))
        m_terminate();
}

// The rules measure the outer size of the original layout: the client area plus its design frame.
// The frame a Linux window manager reports comes late and may have any height, so it is not used:
// the lists would end below the client area.
void MainWindow::arrangeForSize()
{
    const int H = height() + DesignFrame.height();
    const int W = width() + DesignFrame.width();
    const auto round = [](double value) { return int(roundHalfEven(value)); };
    // Smaller windows keep their scaled vertical layout.
    if (!m_context.settings().flag(Setting::SmallerWindows)) {
        const int bottomHeight = ui.wavePanel->height();
        ui.wavePanel->move(ui.wavePanel->x(), H - round(bottomHeight * 2.5));
        ui.scanPanel->move(ui.scanPanel->x(), H - ui.scanPanel->height() - round(bottomHeight * 1.5));
        ui.exportPanel->move(ui.exportPanel->x(), ui.scanPanel->y());
        const int line = round(H * 0.65);
        ui.sensitivityPanel->move(ui.sensitivityPanel->x(), line - ui.sensitivityPanel->height());
        ui.logoPanel->move(ui.logoPanel->x(), line - ui.logoPanel->height());
        ui.todayEdit->move(ui.todayEdit->x(), ui.logoPanel->y());
        const int listHeight = ui.wavePanel->y() + ui.wavePanel->height() - ui.band4List->y();
        for (QListWidget *list : ui.lists())
            list->resize(list->width(), listHeight);
    }
    const int left = int(W * 0.14); // truncated
    for (QWidget *panel : std::initializer_list<QWidget *>{ui.personPanel, ui.scanPanel, ui.logoPanel})
        panel->move(left, panel->y());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The result panel keeps to the right edge over the full height.
    ui.listsPanel->setGeometry(width() - ui.listsPanel->width(), 0, ui.listsPanel->width(), height());
    arrangeForSize();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The main window ends the program even while other windows are open.
    endProgram();
}

} // namespace orvex
