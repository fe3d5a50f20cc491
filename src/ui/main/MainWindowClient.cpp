// The current client of the main window: the client commands of the left column, the client load
// with its repair step and the creation of an empty results file.
#include "MainWindow.h"
#include "core/text/MessageNumbers.h"

#include "core/clients/ClientRecordFile.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/files/HandOverFiles.h"
#include "core/text/LocaleFormat.h"
#include "core/text/Rounding.h"
#include "core/clients/ClientLoading.h"
#include "core/results/ResultsFile.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/settings/SettingsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

namespace {

// An animal is measured at four fifths of the stored sensitivity, at least this.
constexpr int LowestAnimalSensitivity = 3;

} // namespace

void MainWindow::connectClientCommands()
{
    connect(ui.Otevrit, &GlassButton::clicked, this, &MainWindow::OtevritClick);
    connect(ui.Novy, &GlassButton::clicked, this, &MainWindow::NovyClick);
    connect(ui.EditN, &GlassButton::clicked, this, &MainWindow::EditNClick);
    connect(ui.BtDelete, &GlassButton::clicked, this, &MainWindow::BtDeleteClick);
    connect(ui.Adresar, &GlassButton::clicked, this, &MainWindow::AdresarClick);
}

void MainWindow::showToday()
{
    ui.Datum_aktual->setText(LocaleFormat::shortDate(m_context.clock().now().date()));
}

// Modeless, in front.
ClientRecordWindow &MainWindow::showRecordWindow()
{
    m_recordWindow->show();
    m_recordWindow->activateWindow();
    return *m_recordWindow;
}

void MainWindow::OtevritClick()
{
    showToday();
    QWidget *focus = focusWidget();
    {
        const BusyState::Scope busy(m_context.busy());
        m_AdrSmer.clear();
        const QString chosen = m_context.dialogs().chooseClient(m_client.PRSAdresaDBZ());
        if (!chosen.isEmpty()) {
            PoNastavClick();
            m_client.chooseRecord(chosen);
            m_otevrsoubor = true;
            NactiklientClick();
        }
    }
    returnFocus(focus);
}

// The current client stays current until the record window saves and triggers the load.
void MainWindow::NovyClick()
{
    showToday();
    m_AdrSmer.clear();
    m_context.settings().remove(Setting::LastExport);
    m_otevrsoubor = false;
    PoNastavClick();
    ClientRecordWindow &record = showRecordWindow();
    record.LanguageClick();
    record.NovyClick();
}

void MainWindow::EditNClick()
{
    showToday();
    m_AdrSmer.clear();
    m_context.settings().remove(Setting::LastExport);
    m_otevrsoubor = false;
    ClientRecordWindow &record = showRecordWindow();
    record.LanguageClick();
    if (!m_context.files().exists(Setting::CurrentRecord.path))
        record.EeditClick(); // no current client: ask for one
}

void MainWindow::BtDeleteClick()
{
    showToday();
    ClientRecordWindow &record = showRecordWindow();
    record.LanguageClick();
    record.BtDeleteClick();
}

void MainWindow::AdresarClick()
{
    m_settingsWindow->show();
    m_settingsWindow->activateWindow();
    m_settingsWindow->vyplnsetClick();
}

void MainWindow::SoubAdrdatErrorClick()
{
    m_AdrSmer = m_client.PRSAdresaAkt();
    if (const auto failed = ClientLoading::repairRecordFile(m_context.files(), m_context.waits(), m_AdrSmer))
        report(*failed);
    const QString AdresaAkt = m_client.PRSAdresaAkt();
    m_AdrSmer.clear();
    if (AdresaAkt.isEmpty()) {
        // No client: an empty hand-over line would pass for a current client with Edit and at the next start.
        m_context.settings().remove(Setting::CurrentRecord);
        m_client.setResultsPath(QString());
        m_context.settings().remove(Setting::LastExport);
        return;
    }
    HandOverFiles::publishLine(m_context.settings(), m_context.waits(), Setting::CurrentRecord, AdresaAkt);
    m_client.setResultsPath(QString());
    m_context.settings().remove(Setting::LastExport);
}

void MainWindow::NactiklientClick()
{
    // The load waits with pending events processed: no scan, export or other load may start meanwhile.
    const BusyState::Scope busy(m_context.busy());
    Settings &settings = m_context.settings();
    SoubAdrdatErrorClick();
    if (m_client.PRSAdresaAkt().isEmpty()) {
        m_context.dialogs().information(QStringLiteral("NO Data Address to Read"));
        return;
    }
    PoNastavClick();
    resetClientDisplay();
    showStep(QStringLiteral("Read Address Akt"));

    const QString AdresaAkt = m_client.PRSAdresaAkt();
    if (!m_context.files().exists(AdresaAkt)) {
        forgetCurrentRecord();
        if (!m_startuji)
            m_context.dialogs().information(FATisk(Msg::RecordMissing));
        finishLoad(true);
        return;
    }
    auto record = ClientLoading::readRecord(m_context.files(), AdresaAkt);
    // Without a results file (line 15) every such client would share one.
    if (record && record->resultsBaseName.isEmpty())
        record = Error{Problem::RecordNoResults, AdresaAkt, QString()};
    if (!record) {
        hideStep();
        report(record.error());
        forgetCurrentRecord();
        finishLoad(false);
        return;
    }
    // The companion programs learn only of a client whose record passed the checks.
    HandOverFiles::publishLine(settings, m_context.waits(), Setting::CurrentRecordShared, AdresaAkt);
    showRecord(*record);
    LoadedClient loaded;
    loaded.AnmimalNE = !record->animal;
    loaded.AdresaAkt = record->recordBaseName;
    loaded.PodadrJm = record->exportSubdir;
    loaded.ExportFr = record->exportPrefix;
    loaded.SoubAdrdatIdent = record->resultsBaseName;
    loaded.SoubAdrdat = ResultsFile::pathFor(record->resultsBaseName);
    TimerSouborAll();

    showStep(QStringLiteral("Read SoubAdrdat"));
    m_client.adopt(loaded); // PRSAdresaData becomes SoubAdrdat
    ClientLoading::publishResultsPath(settings, m_context.waits(), m_client.SoubAdrdat());
    hideStep();

    ui.nastav_citlivost->setValue(settings.byte(Setting::Sensitivity)); // the bar clamps to its range
    settings.setFlag(Setting::Animal, !m_client.AnmimalNE());
    const bool animal = settings.flag(Setting::Animal);
    ui.PersonL->setText(FATisk(animal ? Msg::AnimalName : Msg::PersonName));
    if (animal) {
        const int lowered = int(roundHalfEven(ui.nastav_citlivost->value() * 4 / 5.0));
        ui.nastav_citlivost->setValue(qMax(LowestAnimalSensitivity, lowered));
    }

    finishLoad(loadResults());
}

void MainWindow::resetClientDisplay()
{
    for (QLineEdit *field : {ui.Poznamka3, ui.Telefon, ui.Email, ui.Edit3, ui.Edit4, ui.JmenoFix})
        field->clear();
    clearResultLists();
    m_commands->setAvailable({ui.ExportTl, ui.GrafEdit, ui.FQToolopen, ui.FrequGENER}, false);
    ui.UlozenoOK->setChecked(false);
}

void MainWindow::showRecord(const ClientRecord &record)
{
    ui.fill(record);
}

// No current client any more: the start-up will not reopen it either, and the companion programs
// find no client to work on.
void MainWindow::forgetCurrentRecord()
{
    m_context.settings().remove(Setting::CurrentRecord);
    m_context.settings().writeLines(Setting::CurrentRecordShared, {});
    m_client.forget();
}

// The results file into KlientdataSc. True when the client can be scanned: a damaged file is
// reported and left as it is, since it may still hold the client's measurements.
bool MainWindow::loadResults()
{
    VysledkyklientSc &record = m_client.recordForUpdate();
    const QString &path = m_client.SoubAdrdat();
    const auto read = ResultsFile::read(m_context.files(), path, record);
    if (!read) {
        report(read.error());
        return false;
    }
    if (*read == ResultsFile::Found::Missing)
        return SetSoubAdrdatClick();
    m_context.waits().tickWait(1);
    if (record.measurementCount() == 0)
        return true; // the lists stay empty
    record.aktt(1, 2) = 1;
    if (const auto failed = ResultsFile::write(m_context.files(), path, record)) {
        report(*failed);
        return false;
    }
    HandOverFiles::waitUntilVisible(m_context.files(), m_context.waits(), path);
    m_context.waits().tickWait(1);
    ZapsatFrClick();
    return true;
}

void MainWindow::finishLoad(bool scanUsable)
{
    Settings &settings = m_context.settings();
    settings.remove(Setting::FrequencyEdit);
    m_context.waits().tickWait(10);
    m_commands->setAvailable(ui.Tlacitko, scanUsable);
    settings.remove(Setting::LikeLast);
}

bool MainWindow::SetSoubAdrdatClick()
{
    if (m_client.PRSAdresaData().isEmpty()) {
        m_context.dialogs().information(QStringLiteral("No Address DatKlCest 1"));
        return false;
    }
    m_client.setSoubAdrdat(m_client.PRSAdresaData());
    if (m_context.files().exists(m_client.SoubAdrdat()))
        return true; // left untouched
    if (const auto failed = ClientLoading::createResultsFile(m_context.files(), m_context.waits(), m_context.clock(),
                                                             m_client.SoubAdrdat(), m_client.recordForUpdate())) {
        report(*failed);
        return false;
    }
    ui.PocitdlSCAN->setText(QStringLiteral("BuildSc Dt =0"));
    return true;
}

} // namespace orvex
