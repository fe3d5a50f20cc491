#include "SettingsWindow.h"

#include "DataLocationText.h"
#include "DataLocationWindow.h"

#include "AppearanceWindow.h"
#include "LanguageArt.h"
#include "LanguageWindow.h"
#include "SettingsMessages.h"
#include "ui/windows/AppContext.h"
#include "core/settings/SettingsChecks.h"
#include "ui/backup/PracticeBackupCommands.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/LocaleFormat.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/WindowScaling.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

namespace orvex {

namespace {

const QString VariantIcon = Dirs::Companion + QStringLiteral("\\Orvex TherapyVV.ico");
const QString HelpDocument = Dirs::Documents + QStringLiteral("\\SettingInfSc%1.pdf");
const QString DownloadPage = QStringLiteral("https://www.orvex-scan.eu/download");

const QColor Grey(160, 160, 164);
const QColor Silver(192, 192, 192);
const QColor DarkGrey(128, 128, 128);

constexpr int UpgradeFontSize = 10;
constexpr int SmallerDpi = 85; // "Smaller windows": as for 85 instead of 96 pixels per inch
constexpr int DesignDpi = 96;
constexpr int Swedish = 3;
constexpr int ElectrodesItem = 1;

} // namespace

SettingsWindow::SettingsWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm8", QSize(669, 441), CatalogueWindow::Settings}, context, look, client, parent)
{
    m_language = m_look.Languagem; // until the first fill reads it for itself
    ui = buildSettingsControls(this);
    ui.Image1->setPixmap(languageArt(ui.Image1->size()));
    for (const auto &[bar, value] : ui.valueLabels()) {
        QLabel *shown = value;
        QScrollBar *source = bar;
        const QString unit = bar == ui.nastav_limit ? QStringLiteral("%") : QString();
        connect(bar, &QScrollBar::valueChanged, this,
                [shown, source, unit] { shown->setText(QString::number(source->value()) + unit); });
        shown->setText(QString::number(bar->value()) + unit);
    }
    connect(ui.Zpusob_mereni->button(ElectrodesItem), &QRadioButton::clicked, this, &SettingsWindow::Zpusob_mereniClick);
    connect(ui.Uloz, &GlassButton::clicked, this, &SettingsWindow::UlozClick);
    connect(ui.Konec, &GlassButton::clicked, this, &SettingsWindow::KonecClick);
    connect(ui.BtDBZ, &GlassButton::clicked, this, &SettingsWindow::BtDBZClick);
    connect(ui.ResetAll, &GlassButton::clicked, this, &SettingsWindow::ResetAllClick);
    connect(ui.SettingInfo, &GlassButton::clicked, this, &SettingsWindow::SettingInfoClick);
    connect(ui.Info, &GlassButton::clicked, this, &SettingsWindow::InfoClick);
    connect(ui.Info_pouz, &GlassButton::clicked, this, &SettingsWindow::Info_pouzClick);
    connect(ui.InfoPC, &GlassButton::clicked, this, &SettingsWindow::InfoPCClick);
    connect(ui.DataPlace, &GlassButton::clicked, this, &SettingsWindow::DataPlaceClick);
    connect(ui.BackupPractice, &GlassButton::clicked, this, &SettingsWindow::backupPracticeClick);
    connect(ui.RestorePractice, &GlassButton::clicked, this, &SettingsWindow::restorePracticeClick);
    for (QWidget *watched : std::initializer_list<QWidget *>{ui.COM_Nr, ui.Image1, ui.Upgrade2})
        watched->installEventFilter(this);
    // The language picture and the download page open by Enter too.
    for (QWidget *link : std::initializer_list<QWidget *>{ui.Image1, ui.Upgrade2})
        link->setFocusPolicy(Qt::StrongFocus);
    // Tab goes down the left column, then down the options; Enter saves, Escape closes.
    setKeyboardOrder({ui.Cesta, ui.BtDBZ, ui.CestaDBZ, ui.Podadresar, ui.Info_pouz, ui.nastav_citlivost,
                      ui.nastav_limit, ui.VelPism, ui.VychoziCas, ui.detail_samost3, ui.pricist, ui.PlusRife,
                      ui.Zpusob_mereni, ui.Info, ui.ResetAll, ui.SettingInfo, ui.InfoPC, ui.COM_Nr, ui.PrgDrellix,
                      ui.PrgZentar, ui.PosF, ui.PosF2, ui.OutputSet, ui.OpenLast, ui.ProtokolSUMA, ui.BezDiakrit,
                      ui.ScaleWindows, ui.SlowPC, ui.DarkColor, ui.YearFirs, ui.BackupReminderDays, ui.DataPlace, ui.Image1, ui.Upgrade2,
                      ui.BackupPractice, ui.RestorePractice, ui.Uloz, ui.Konec});
    setKeyCommands({ui.Uloz}, {ui.Konec});
    setWindowTitle(text(SettingsText::Caption));
}

QString SettingsWindow::text(int index) const
{
    return Catalogue::instance().text(index, m_language, CatalogueWindow::Settings);
}

void SettingsWindow::vyplnsetClick()
{
    const Settings &settings = m_context.settings();
    for (QWidget *upgrade : {ui.Upgrade1, ui.Upgrade2})
        setPointSize(upgrade, UpgradeFontSize);
    m_language = settings.integer(Setting::Language);
    // Scaled once: every further fill would shrink the window again.
    if (settings.flag(Setting::SmallerWindows) && !m_scaled) {
        WindowScaling::scaleBy(this, SmallerDpi, DesignDpi);
        m_scaled = true;
    }
    applyLook();
    applyCaptions();
    const SettingsValues stored = SettingsStore::read(settings);
    showValues(stored);
    // A limit changed in the analysis window and never saved is given up here.
    m_main.setLimit(stored.limit);
    WindowScaling::centreOnScreen(this);
}

void SettingsWindow::applyLook()
{
    applyVariantLook({Grey, DarkGrey, Silver, DarkGrey}, VariantIcon);
}

// Names for screen readers where a caption stands apart from its control or is missing.
void SettingsWindow::applyAccessibleNames()
{
    const std::pair<QWidget *, int> names[] = {
        {ui.Cesta, Msg::NameExportDirectory},   {ui.CestaDBZ, Msg::NameRegisterDirectory},
        {ui.COM_Nr, Msg::NameComPort},          {ui.nastav_citlivost, Msg::NameSensitivity},
        {ui.nastav_limit, Msg::NameLimit},      {ui.VelPism, Msg::NameFontSize},
        {ui.VychoziCas, Msg::NameDefaultMinutes}, {ui.pricist, Msg::NamePlusMinutes},
        {ui.PlusRife, Msg::NameExportMinutes},  {ui.PosF, Msg::NameSAfterDate},
        {ui.Image1, SettingsText::LanguageChoice},
        {ui.ResetAll, Msg::NameAppearance},     {ui.BtDBZ, Msg::NameChangeRegisterDirectory},
        {ui.SettingInfo, Msg::NameSettingsHelp}, {ui.Info_pouz, Msg::NameExportDirectoryInfo},
        {ui.InfoPC, Msg::NamePcScreenInfo},     {ui.Info, Msg::NameScanAdvice},
        {ui.PosF2, Msg::NameSAtEnd},
        {ui.BackupReminderDays, Msg::BackupReminderSetting},
    };
    for (const auto &[control, index] : names)
        control->setAccessibleName(text(index));
    // The days are typed into the spin box's own field, which a screen reader names on its own.
    for (QLineEdit *field : ui.BackupReminderDays->findChildren<QLineEdit *>())
        field->setAccessibleName(text(Msg::BackupReminderSetting));
    for (int item = 0; item < ui.detail_samost3->count(); ++item)
        ui.detail_samost3->button(item)->setAccessibleName(text(Msg::NameBlocksByTime + item));
}

void SettingsWindow::applyCaptions()
{
    ui.Upgrade1->setText(m_language == Swedish ? QStringLiteral("Uppgradera") : QStringLiteral("Upgrade:"));
    ui.Upgrade2->setText(DownloadPage);
    applyAccessibleNames();
    setWindowTitle(text(SettingsText::Caption));
    ui.Edit2->setText(text(405));
    ui.Label3->setText(text(406));
    ui.Podadresar->setText(text(410));
    ui.Info_pouz->setText(text(408));
    ui.InfoPC->setText(text(SettingsText::Caption) + QStringLiteral(" PC"));
    const std::pair<QCheckBox *, int> options[] = {
        {ui.PrgDrellix, 412}, {ui.PrgZentar, 413},  {ui.OutputSet, 441},    {ui.OpenLast, 434},
        {ui.ProtokolSUMA, 437}, {ui.BezDiakrit, 430}, {ui.ScaleWindows, 431}, {ui.SlowPC, 432},
        {ui.DarkColor, 436},  {ui.NewVesion, 428},
    };
    for (const auto &[box, index] : options)
        box->setText(text(index));
    ui.YearFirs->setText(text(442) + QStringLiteral(": ")
                         + LocaleFormat::shortDate(m_context.clock().now().date()));
    ui.Citlivos_popis1->setText(text(416));
    ui.Citlivos_popis4->setText(text(427));
    ui.Citlivos_popis2->setText(text(435));
    ui.VychoziCasL->setText(text(15));
    ui.Zpusob_mereni->setTitle(text(417));
    ui.Zpusob_mereni->button(0)->setText(text(422));
    ui.Zpusob_mereni->button(ElectrodesItem)->setText(text(423));
    ui.Uloz->setText(text(418));
    ui.Konec->setText(text(419));
    ui.DataPlace->setText(text(DataLocationText::SettingsCommand));
    ui.BackupReminderCaption->setText(text(Msg::BackupReminderSetting));
    ui.BackupPractice->setText(text(Msg::BackupCommand));
    ui.RestorePractice->setText(text(Msg::RestoreCommand));
}

void SettingsWindow::showValues(const SettingsValues &v)
{
    ui.Cesta->setText(v.exportDir);
    ui.CestaDBZ->setText(v.registerDir);
    ui.CestaDBZ->setVisible(false);
    const std::pair<QCheckBox *, bool> options[] = {
        {ui.PosF, v.sAfterDate},        {ui.PosF2, v.sAtEnd},         {ui.Podadresar, v.exportSubdirs},
        {ui.OpenLast, v.openLast},      {ui.OutputSet, v.sortOutputs}, {ui.NewVesion, v.newFirmware},
        {ui.YearFirs, v.yearFirst},     {ui.BezDiakrit, v.asciiNames}, {ui.ScaleWindows, v.smallerWindows},
        {ui.DarkColor, v.darkColor},    {ui.ProtokolSUMA, v.protocolSummary}, {ui.SlowPC, v.slowPc},
        {ui.PrgDrellix, v.exportDrellix}, {ui.PrgZentar, v.exportZentar}, {ui.Animal, v.animal},
        {ui.MtdVsbl, v.methodVisible},
    };
    for (const auto &[box, on] : options)
        box->setChecked(on);
    ui.Zpusob_mereni->setItemIndex(v.electrodes ? ElectrodesItem : 0);
    ui.detail_samost3->setItemIndex(v.batchLayout);
    ui.VychoziCas->setValue(v.defaultMinutes);
    ui.pricist->setValue(v.plusMinutes);
    ui.PlusRife->setValue(v.exportMinutes);
    ui.VelPism->setValue(v.fontSize);
    ui.nastav_limit->setValue(v.limit);
    ui.COM_Nr->setText(v.comPort);
    ui.BackupReminderDays->setValue(v.backupReminderDays);
    if (v.sensitivity)
        ui.nastav_citlivost->setValue(*v.sensitivity);
}

SettingsValues SettingsWindow::shownValues() const
{
    SettingsValues v;
    v.language = m_language;
    v.fontSize = ui.VelPism->value();
    v.limit = ui.nastav_limit->value();
    v.batchLayout = qMax(0, ui.detail_samost3->itemIndex());
    v.defaultMinutes = ui.VychoziCas->value();
    v.plusMinutes = ui.pricist->value();
    v.exportMinutes = ui.PlusRife->value();
    v.sensitivity = ui.nastav_citlivost->value();
    v.electrodes = ui.Zpusob_mereni->itemIndex() == ElectrodesItem;
    v.comPort = ui.COM_Nr->text();
    v.backupReminderDays = ui.BackupReminderDays->value();
    v.exportDir = ui.Cesta->text();
    v.registerDir = ui.CestaDBZ->text();
    v.exportSubdirs = ui.Podadresar->isChecked();
    v.sAfterDate = ui.PosF->isChecked();
    v.sAtEnd = ui.PosF2->isChecked();
    v.sortOutputs = ui.OutputSet->isChecked();
    v.openLast = ui.OpenLast->isChecked();
    v.protocolSummary = ui.ProtokolSUMA->isChecked();
    v.asciiNames = ui.BezDiakrit->isChecked();
    v.smallerWindows = ui.ScaleWindows->isChecked();
    v.slowPc = ui.SlowPC->isChecked();
    v.darkColor = ui.DarkColor->isChecked();
    v.yearFirst = ui.YearFirs->isChecked();
    v.newFirmware = ui.NewVesion->isChecked();
    v.methodVisible = ui.MtdVsbl->isChecked();
    v.exportDrellix = ui.PrgDrellix->isChecked();
    v.exportZentar = ui.PrgZentar->isChecked();
    v.animal = ui.Animal->isChecked();
    return v;
}

void SettingsWindow::KonecClick()
{
    close();
}

void SettingsWindow::backupPracticeClick()
{
    if (m_backupCommands)
        m_backupCommands->backUp();
}

void SettingsWindow::restorePracticeClick()
{
    if (m_backupCommands)
        m_backupCommands->restore();
}

void SettingsWindow::COM_NrExit()
{
    const QString number = ui.COM_Nr->text();
    if (number.isEmpty() || SettingsChecks::isComPort(number) || m_checkingCom)
        return;
    m_checkingCom = true; // the message box takes the focus away again
    m_context.dialogs().information(text(SettingsText::WrongComPort));
    ui.COM_Nr->clear();
    ui.COM_Nr->setFocus();
    m_checkingCom = false;
}

void SettingsWindow::Zpusob_mereniClick()
{
    if (ui.Zpusob_mereni->itemIndex() == ElectrodesItem)
        m_context.dialogs().information(text(SettingsText::HoldElectrodes));
}

void SettingsWindow::BtDBZClick()
{
    ui.CestaDBZ->setVisible(true);
}

void SettingsWindow::Image1Click()
{
    m_languageWindow->show();
    m_languageWindow->activateWindow();
}

void SettingsWindow::DataPlaceClick()
{
    m_dataLocationWindow->open();
}

void SettingsWindow::ResetAllClick()
{
    ui.COM_Nr->setText(SettingsStore::storedLine(m_context.settings(), Setting::ComPort));
    m_appearanceWindow->show();
    m_appearanceWindow->activateWindow();
    m_appearanceWindow->StartClick();
}

void SettingsWindow::SettingInfoClick()
{
    openDocument(HelpDocument.arg(m_language));
}

void SettingsWindow::Upgrade4Click()
{
    openDocument(DownloadPage);
}

void SettingsWindow::openDocument(const QString &target)
{
    // A missing document would only fail in the desktop's viewer, out of sight.
    const bool local = !target.contains(QLatin1String("://"));
    if ((local && !m_context.files().exists(target)) || !m_context.dialogs().openExternally(target))
        m_context.dialogs().information(text(SettingsText::DocumentNotOpened).arg(target));
}

void SettingsWindow::InfoClick()
{
    m_context.dialogs().information(text(SettingsText::ScanAdvice));
}

void SettingsWindow::Info_pouzClick()
{
    m_context.dialogs().information(text(SettingsText::ExportPathHelp));
}

void SettingsWindow::InfoPCClick()
{
    m_context.dialogs().information(text(SettingsText::ComputerSetup));
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (watched == ui.COM_Nr) {
        if (event->type() == QEvent::FocusOut || enter)
            COM_NrExit();
        return enter; // Enter here checks the number; it does not save
    }
    if (watched == ui.Image1 || watched == ui.Upgrade2) {
        if (event->type() == QEvent::MouseButtonRelease || enter) {
            if (watched == ui.Image1)
                Image1Click();
            else
                Upgrade4Click();
            return enter;
        }
        // The picture shows no focus of its own.
        if (watched == ui.Image1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            ui.Image1->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
    return DesignedWindow::eventFilter(watched, event);
}

} // namespace orvex
