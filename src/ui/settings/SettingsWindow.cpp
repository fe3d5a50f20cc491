// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindow.h"

#include "DataLocationWindow.h"

#include "AppearanceWindow.h"
#include "LanguageArt.h"
#include "LanguageWindow.h"
#include "core/procedures/AppContext.h"
#include "core/clients/CurrentClient.h"
#include "core/settings/SettingsChecks.h"
#include "ui/backup/PracticeBackupCommands.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/LocaleFormat.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/ErrorText.h"
#include "ui/windows/FitText.h"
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
// %1 takes the language number, so each language opens its own help document.
const QString HelpDocument = Dirs::Documents + QStringLiteral("\\SettingInfSc%1.pdf");
const QString DownloadPage = QStringLiteral("https://www.orvex-scan.eu/download");

const QColor Grey(160, 160, 164);
const QColor Silver(192, 192, 192);
const QColor DarkGrey(128, 128, 128);

constexpr int UpgradeFontSize = 10;
constexpr int SmallerDpi = 85; // "Smaller windows": as for 85 instead of 96 pixels per inch
constexpr int DesignDpi = 96;
// Index of the electrodes item in methodChoice; item 0 is telemetric.
constexpr int ElectrodesItem = 1;

} // namespace

// Builds and wires the controls only; the stored values and most captions come from fillFromFiles,
// not from here.
SettingsWindow::SettingsWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm8", QSize(669, 462), CatalogueWindow::Settings}, context, look, client, parent)
{
    m_language = m_look.language; // a language chosen meanwhile applies from the next start
    ui = buildSettingsControls(this);
    ui.languagePicture->setPixmap(languageArt(ui.languagePicture->size()));
    // Each bar's label follows its value, and only the limit has a unit, so a limit of 80 reads
    // "80%"; the setText after connect shows the value the bar already has.
    for (const auto &[bar, value] : ui.valueLabels()) {
        QLabel *shown = value;
        QScrollBar *source = bar;
        const QString unit = bar == ui.limitBar ? QStringLiteral("%") : QString();
        connect(bar, &QScrollBar::valueChanged, this,
                [shown, source, unit] { shown->setText(QString::number(source->value()) + unit); });
        shown->setText(QString::number(bar->value()) + unit);
    }
    // clicked fires only on a user click, so setItemIndex in showValues never brings up the
    // electrodes hint.
    connect(ui.methodChoice->button(ElectrodesItem), &QRadioButton::clicked, this, &SettingsWindow::methodChosen);
    // The window may stay open while a scan or an export waits: nothing here may change files then.
    new CommandGate(context.busy(), {ui.saveButton, ui.DataPlace, ui.BackupPractice, ui.RestorePractice}, this);
    connect(ui.saveButton, &GlassButton::clicked, this, &SettingsWindow::save);
    connect(ui.closeButton, &GlassButton::clicked, this, &SettingsWindow::closeWithoutSaving);
    connect(ui.registerDirectoryButton, &GlassButton::clicked, this, &SettingsWindow::showRegisterDirectory);
    connect(ui.appearanceButton, &GlassButton::clicked, this, &SettingsWindow::openAppearance);
    connect(ui.helpDocumentButton, &GlassButton::clicked, this, &SettingsWindow::openHelpDocument);
    connect(ui.scanAdviceButton, &GlassButton::clicked, this, &SettingsWindow::showScanAdvice);
    connect(ui.exportPathHelpButton, &GlassButton::clicked, this, &SettingsWindow::showExportPathHelp);
    connect(ui.computerSetupButton, &GlassButton::clicked, this, &SettingsWindow::showComputerSetup);
    connect(ui.DataPlace, &GlassButton::clicked, this, &SettingsWindow::DataPlaceClick);
    connect(ui.BackupPractice, &GlassButton::clicked, this, &SettingsWindow::backupPracticeClick);
    connect(ui.RestorePractice, &GlassButton::clicked, this, &SettingsWindow::restorePracticeClick);
    // These three get their behaviour from eventFilter: the COM field is checked on leaving and on
    // Enter, and the picture and link open on click or Enter.
    for (QWidget *watched : std::initializer_list<QWidget *>{ui.comPortEdit, ui.languagePicture, ui.downloadPageLink})
        watched->installEventFilter(this);
    // The language picture and the download page open by Enter too.
    for (QWidget *link : std::initializer_list<QWidget *>{ui.languagePicture, ui.downloadPageLink})
        link->setFocusPolicy(Qt::StrongFocus);
    // Tab goes down the left column, then down the options; Enter saves, Escape closes.
    setKeyboardOrder({ui.exportDirectoryEdit, ui.registerDirectoryButton, ui.registerDirectoryEdit, ui.exportSubdirsBox,
                      ui.exportPathHelpButton, ui.sensitivityBar, ui.limitBar, ui.fontSizeBar, ui.defaultMinutesBar,
                      ui.blocksChoice, ui.plusMinutesBar, ui.exportMinutesBar, ui.methodChoice, ui.scanAdviceButton,
                      ui.appearanceButton, ui.helpDocumentButton, ui.computerSetupButton, ui.comPortEdit, ui.drellixBox,
                      ui.zentarBox, ui.sAfterDateBox, ui.sAtEndBox, ui.OutputSet, ui.OpenLast, ui.protocolSummaryBox,
                      ui.asciiNamesBox, ui.smallerWindowsBox, ui.SlowPC, ui.DarkColor, ui.yearFirstBox,
                      ui.BackupReminderDays, ui.languagePicture, ui.downloadPageLink, ui.BackupPractice,
                      ui.RestorePractice, ui.DataPlace, ui.saveButton, ui.closeButton});
    setKeyCommands({ui.saveButton}, {ui.closeButton});
    setWindowTitle(text(Msg::SettingTitle));
}

// Every caption uses the language captured at construction, not the catalogue's current one, so a
// language picked in the language dialog shows only after a restart.
QString SettingsWindow::text(int index) const
{
    return Catalogue::instance().text(index, m_language, CatalogueWindow::Settings);
}

void SettingsWindow::fillFromFiles()
{
    const Settings &settings = m_context.settings();
    for (QWidget *upgrade : {ui.upgradeCaption, ui.downloadPageLink})
        setPointSize(upgrade, UpgradeFontSize);
    // Scaled once: every further fill would shrink the window again.
    if (settings.flag(Setting::SmallerWindows) && !m_scaled) {
        // Scales by 85 / 96, so a 669-pixel-wide design becomes about 592 pixels.
        WindowScaling::scaleBy(this, SmallerDpi, DesignDpi);
        m_scaled = true;
    }
    applyLook();
    applyCaptions();
    // The stored values replace whatever the controls showed, so edits left unsaved at an earlier
    // opening are dropped.
    const SettingsValues stored = SettingsStore::read(settings);
    showValues(stored);
    // A limit changed in the analysis window and never saved is given up here.
    m_client.setDisplayLimit(stored.limit);
    // Centred last, after any scaling has changed the window's size.
    WindowScaling::centreOnScreen(this);
}

void SettingsWindow::applyLook()
{
    // Only the fixed variant colours and icon; this window does not read the appearance file here.
    applyVariantLook({Grey, DarkGrey, Silver, DarkGrey}, VariantIcon);
}

// Names for screen readers where a caption stands apart from its control or is missing.
void SettingsWindow::applyAccessibleNames()
{
    const std::pair<QWidget *, int> names[] = {
        {ui.exportDirectoryEdit, Msg::NameExportDirectory},   {ui.registerDirectoryEdit, Msg::NameRegisterDirectory},
        {ui.comPortEdit, Msg::NameComPort},          {ui.sensitivityBar, Msg::NameSensitivity},
        {ui.limitBar, Msg::NameLimit},      {ui.fontSizeBar, Msg::NameFontSize},
        {ui.defaultMinutesBar, Msg::NameDefaultMinutes}, {ui.plusMinutesBar, Msg::NamePlusMinutes},
        {ui.exportMinutesBar, Msg::NameExportMinutes},  {ui.sAfterDateBox, Msg::NameSAfterDate},
        {ui.languagePicture, Msg::LanguageChoice},
        {ui.appearanceButton, Msg::NameAppearance},     {ui.registerDirectoryButton, Msg::NameChangeRegisterDirectory},
        {ui.helpDocumentButton, Msg::NameSettingsHelp}, {ui.exportPathHelpButton, Msg::NameExportDirectoryInfo},
        {ui.computerSetupButton, Msg::NamePcScreenInfo},     {ui.scanAdviceButton, Msg::NameScanAdvice},
        {ui.sAtEndBox, Msg::NameSAtEnd},
        {ui.BackupReminderDays, Msg::BackupReminderSetting}, {ui.downloadPageLink, Msg::NameDownloadPage},
        {ui.methodChoice, Msg::NameMethodChoice},         {ui.blocksChoice, Msg::NameBlocksChoice},
    };
    // Each control gets the catalogue text of its number in the window's language.
    for (const auto &[control, index] : names)
        control->setAccessibleName(text(index));
    // The days are typed into the spin box's own field, which a screen reader names on its own.
    for (QLineEdit *field : ui.BackupReminderDays->findChildren<QLineEdit *>())
        field->setAccessibleName(text(Msg::BackupReminderSetting));
    // Block items are named from consecutive catalogue numbers: item 0 from NameBlocksByTime, item
    // 1 from the next number, item 2 from the one after.
    for (int item = 0; item < ui.blocksChoice->count(); ++item)
        ui.blocksChoice->button(item)->setAccessibleName(text(Msg::NameBlocksByTime + item));
}

void SettingsWindow::applyCaptions()
{
    // Runs on every fill, so the captions follow m_language and the date in the year-first caption
    // is the date of that fill.
    ui.upgradeCaption->setText(text(Msg::UpdateCaption));
    ui.registerDirectoryButton->setText(text(Msg::RegisterCommand));
    ui.appearanceButton->setText(text(Msg::AppearanceCommand));
    ui.helpDocumentButton->setText(text(Msg::InfoCommand));
    ui.scanAdviceButton->setText(text(Msg::InfoCommand));
    ui.COM->setText(text(Msg::ComPortCaption));
    ui.sAtEndBox->setText(text(Msg::SAtEndCaption));
    ui.Animal->setText(text(Msg::FinderAnimal));
    ui.plusMinutesCaption->setText(text(Msg::PlusMinutesCaption));
    ui.exportMinutesCaption->setText(text(Msg::ExportMinutesCaption));
    ui.downloadPageLink->setText(DownloadPage);
    applyAccessibleNames();
    setWindowTitle(text(Msg::SettingTitle));
    ui.directoryPathCaption->setText(text(Msg::DirectoryPath));
    ui.exampleLabel->setText(text(Msg::DirectoryExample));
    ui.exportSubdirsBox->setText(text(Msg::ExportSubdirs));
    ui.exportPathHelpButton->setText(text(Msg::InfoCommand));
    ui.computerSetupButton->setText(text(Msg::PcSettings));
    const std::pair<QCheckBox *, int> options[] = {
        {ui.drellixBox, Msg::ImportDrellix}, {ui.zentarBox, Msg::ImportZentar}, {ui.OutputSet, Msg::SortOutputs},
        {ui.OpenLast, Msg::ShowLastData}, {ui.protocolSummaryBox, Msg::ProtocolSummary},
        {ui.asciiNamesBox, Msg::NoSpecialCharacters}, {ui.smallerWindowsBox, Msg::SmallerWindows},
        {ui.SlowPC, Msg::SlowerPc}, {ui.DarkColor, Msg::DarkColour}, {ui.newFirmwareBox, Msg::NewFirmware},
    };
    for (const auto &[box, index] : options)
        box->setText(text(index));
    // The caption ends with today's date in the locale's short form as an example of the format
    // the option changes.
    ui.yearFirstBox->setText(text(Msg::YearFirst) + QStringLiteral(": ")
                         + LocaleFormat::shortDate(m_context.clock().now().date()));
    ui.sensitivityCaption->setText(text(Msg::SettingsSensitivity));
    ui.limitCaption->setText(text(Msg::Limit));
    ui.fontSizeCaption->setText(text(Msg::FontSize));
    ui.defaultMinutesCaption->setText(text(Msg::TimeInMinutes));
    ui.methodChoice->setTitle(text(Msg::MeasurementMethod));
    ui.methodChoice->button(0)->setText(text(Msg::Telemetric));
    ui.methodChoice->button(ElectrodesItem)->setText(text(Msg::Electrodes));
    ui.saveButton->setText(text(Msg::SettingsSave));
    ui.closeButton->setText(text(Msg::SettingsClose));
    ui.DataPlace->setText(text(Msg::DataLocationCommand));
    ui.BackupReminderCaption->setText(text(Msg::BackupReminderSetting));
    ui.BackupPractice->setText(text(Msg::BackupCommand));
    ui.RestorePractice->setText(text(Msg::RestoreCommand));
    // Fitted only after all their texts are set, since each caption's text is known only then.
    for (QLabel *caption : {ui.sensitivityCaption, ui.limitCaption, ui.fontSizeCaption, ui.defaultMinutesCaption,
                            ui.BackupReminderCaption, ui.plusMinutesCaption, ui.exportMinutesCaption, ui.COM})
        fitToField(caption);
}

void SettingsWindow::showValues(const SettingsValues &v)
{
    // The register field is hidden again on every fill, even if the button showed it earlier.
    ui.exportDirectoryEdit->setText(v.exportDir);
    ui.registerDirectoryEdit->setText(v.registerDir);
    ui.registerDirectoryEdit->setVisible(false);
    const std::pair<QCheckBox *, bool> options[] = {
        {ui.sAfterDateBox, v.sAfterDate}, {ui.sAtEndBox, v.sAtEnd}, {ui.exportSubdirsBox, v.exportSubdirs},
        {ui.OpenLast, v.openLast}, {ui.OutputSet, v.sortOutputs}, {ui.newFirmwareBox, v.newFirmware},
        {ui.yearFirstBox, v.yearFirst}, {ui.asciiNamesBox, v.asciiNames}, {ui.smallerWindowsBox, v.smallerWindows},
        {ui.DarkColor, v.darkColor}, {ui.protocolSummaryBox, v.protocolSummary}, {ui.SlowPC, v.slowPc},
        {ui.drellixBox, v.exportDrellix}, {ui.zentarBox, v.exportZentar}, {ui.Animal, v.animal},
        {ui.methodVisibleBox, v.methodVisible},
    };
    for (const auto &[box, on] : options)
        box->setChecked(on);
    // Stored electrodes selects item 1; anything else selects telemetric, item 0.
    ui.methodChoice->setItemIndex(v.electrodes ? ElectrodesItem : 0);
    ui.blocksChoice->setItemIndex(v.batchLayout);
    ui.defaultMinutesBar->setValue(v.defaultMinutes);
    ui.plusMinutesBar->setValue(v.plusMinutes);
    ui.exportMinutesBar->setValue(v.exportMinutes);
    ui.fontSizeBar->setValue(v.fontSize);
    ui.limitBar->setValue(v.limit);
    ui.comPortEdit->setText(v.comPort);
    ui.BackupReminderDays->setValue(v.backupReminderDays);
    // With no stored sensitivity the bar keeps its current position, 50 when the controls are
    // first built.
    if (v.sensitivity)
        ui.sensitivityBar->setValue(*v.sensitivity);
}

// Reads every control back; language is not taken from any control but is the one captured at
// construction.
SettingsValues SettingsWindow::shownValues() const
{
    SettingsValues v;
    v.language = m_language;
    v.fontSize = ui.fontSizeBar->value();
    v.limit = ui.limitBar->value();
    // A blocks choice with no item (index -1) is returned as 0.
    v.batchLayout = qMax(0, ui.blocksChoice->itemIndex());
    v.defaultMinutes = ui.defaultMinutesBar->value();
    v.plusMinutes = ui.plusMinutesBar->value();
    v.exportMinutes = ui.exportMinutesBar->value();
    // Always filled from the bar, even when the stored values had no sensitivity.
    v.sensitivity = ui.sensitivityBar->value();
    v.electrodes = ui.methodChoice->itemIndex() == ElectrodesItem;
    v.comPort = ui.comPortEdit->text();
    v.backupReminderDays = ui.BackupReminderDays->value();
    v.exportDir = ui.exportDirectoryEdit->text();
    v.registerDir = ui.registerDirectoryEdit->text();
    v.exportSubdirs = ui.exportSubdirsBox->isChecked();
    v.sAfterDate = ui.sAfterDateBox->isChecked();
    v.sAtEnd = ui.sAtEndBox->isChecked();
    v.sortOutputs = ui.OutputSet->isChecked();
    v.openLast = ui.OpenLast->isChecked();
    v.protocolSummary = ui.protocolSummaryBox->isChecked();
    v.asciiNames = ui.asciiNamesBox->isChecked();
    v.smallerWindows = ui.smallerWindowsBox->isChecked();
    v.slowPc = ui.SlowPC->isChecked();
    v.darkColor = ui.DarkColor->isChecked();
    v.yearFirst = ui.yearFirstBox->isChecked();
    v.newFirmware = ui.newFirmwareBox->isChecked();
    v.methodVisible = ui.methodVisibleBox->isChecked();
    v.exportDrellix = ui.drellixBox->isChecked();
    v.exportZentar = ui.zentarBox->isChecked();
    v.animal = ui.Animal->isChecked();
    return v;
}

void SettingsWindow::closeWithoutSaving()
{
    close();
}

void SettingsWindow::backupPracticeClick()
{
    // Without backup commands set, both backup buttons do nothing.
    if (m_backupCommands)
        m_backupCommands->backUp();
}

void SettingsWindow::restorePracticeClick()
{
    if (m_backupCommands)
        m_backupCommands->restore();
}

void SettingsWindow::checkComPort()
{
    // An empty field means no port and passes, as does a number isComPort accepts; a refused one
    // is reported, cleared and given the focus again.
    const QString number = ui.comPortEdit->text();
    // m_checkingCom stops a second check while the message is up, since the focus-out it causes
    // reaches this method again through the event filter.
    if (number.isEmpty() || SettingsChecks::isComPort(number) || m_checkingCom)
        return;
    m_checkingCom = true; // the message box takes the focus away again
    m_context.dialogs().information(text(Msg::WrongComPort));
    // Cleared so that the refused number is not what shownValues later reads.
    ui.comPortEdit->clear();
    ui.comPortEdit->setFocus();
    m_checkingCom = false;
}

void SettingsWindow::methodChosen()
{
    // Only a hint; nothing is changed by choosing the item.
    if (ui.methodChoice->itemIndex() == ElectrodesItem)
        m_context.dialogs().information(text(Msg::HoldElectrodes));
}

void SettingsWindow::showRegisterDirectory()
{
    ui.registerDirectoryEdit->setVisible(true);
}

void SettingsWindow::openLanguageWindow()
{
    m_languageWindow->show();
    m_languageWindow->activateWindow();
}

// Opening refills the data location window each time.
void SettingsWindow::DataPlaceClick()
{
    m_dataLocationWindow->open();
}

void SettingsWindow::openAppearance()
{
    // The COM field is first reset to the stored line, dropping any unsaved number; prepare runs
    // only after the appearance window is shown.
    ui.comPortEdit->setText(SettingsStore::storedLine(m_context.settings(), Setting::ComPort));
    m_appearanceWindow->show();
    m_appearanceWindow->activateWindow();
    m_appearanceWindow->prepare();
}

void SettingsWindow::openHelpDocument()
{
    // With language 2, for example, this opens SettingInfSc2.pdf in the documents directory.
    openDocument(HelpDocument.arg(m_language));
}

void SettingsWindow::openDownloadPage()
{
    openDocument(DownloadPage);
}

void SettingsWindow::openDocument(const QString &target)
{
    // A missing document would only fail in the desktop's viewer, out of sight.
    const bool local = !target.contains(QLatin1String("://"));
    // A missing local file becomes a NotOpened error without the viewer being called; web
    // addresses and existing files always go to openExternally.
    const Outcome opened = local && !m_context.files().exists(target) ? Error{Problem::NotOpened, target, {}}
                                                                       : m_context.dialogs().openExternally(target);
    if (opened.ok())
        return;
    // NotOpened gets this window's own message with the target filled in; any other error uses the
    // general error text in m_language.
    m_context.dialogs().information(opened.error().what == Problem::NotOpened
                                        ? text(Msg::DocumentNotOpened).arg(target)
                                        : errorText(opened.error(), m_language));
}

void SettingsWindow::showScanAdvice()
{
    m_context.dialogs().information(text(Msg::ScanAdvice));
}

void SettingsWindow::showExportPathHelp()
{
    m_context.dialogs().information(text(Msg::ExportPathHelp));
}

void SettingsWindow::showComputerSetup()
{
    m_context.dialogs().information(text(Msg::ComputerSetup));
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // key is null for every event that is not a key press, so enter is false then.
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (watched == ui.comPortEdit) {
        // Leaving the field and pressing Enter both check the number; the event filter returns
        // before the base filter for every event on this field.
        if (event->type() == QEvent::FocusOut || enter)
            checkComPort();
        return enter; // Enter here checks the number; it does not save
    }
    if (watched == ui.languagePicture || watched == ui.downloadPageLink) {
        // A mouse release of any button, or Enter, opens the target.
        if (event->type() == QEvent::MouseButtonRelease || enter) {
            if (watched == ui.languagePicture)
                openLanguageWindow();
            else
                openDownloadPage();
            // Enter is consumed here; a mouse release returns false without going through the base
            // filter, so the label still receives it.
            return enter;
        }
        // The picture shows no focus of its own.
        if (watched == ui.languagePicture && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            ui.languagePicture->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                                               : QFrame::NoFrame);
    }
    // Every other event, including the picture's focus changes, goes on to the base filter.
    return DesignedWindow::eventFilter(watched, event);
}

} // namespace orvex
