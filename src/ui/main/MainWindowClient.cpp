// The current client of the main window: the client commands of the left column, the client load
// with its repair step and the creation of an empty results file.
#include "MainWindow.h"

#include "core/clients/ClientRecordFile.h"
#include "core/platform/AppContext.h"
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

const QString RecordFilter = QStringLiteral("*.txt");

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
    const QList<GlassButton *> commands{ui.Otevrit, ui.Novy, ui.BtDelete, ui.EditN, ui.Konec};
    for (GlassButton *command : commands)
        command->setEnabled(false);
    m_AdrSmer.clear();
    const QString chosen = m_context.dialogs().openFile(m_client.PRSAdresaDBZ(), RecordFilter);
    if (!chosen.isEmpty()) {
        PoNastavClick();
        m_client.chooseRecord(chosen);
        m_otevrsoubor = true;
        NactiklientClick();
    }
    for (GlassButton *command : commands)
        command->setEnabled(true);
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
}

void MainWindow::SoubAdrdatErrorClick()
{
    m_AdrSmer = m_client.PRSAdresaAkt();
    const ClientLoading::Outcome repair = ClientLoading::repairRecordFile(m_context, m_AdrSmer);
    if (!repair.ok)
        m_context.dialogs().information(repair.message);
    const QString AdresaAkt = m_client.PRSAdresaAkt();
    m_AdrSmer.clear();
    if (AdresaAkt.isEmpty()) {
        // No client: an empty hand-over line would pass for a current client with Edit and at the next start.
        m_context.settings().remove(Setting::CurrentRecord);
        m_client.setResultsPath(QString());
        m_context.settings().remove(Setting::LastExport);
        return;
    }
    HandOverFiles::publishLine(m_context, Setting::CurrentRecord, AdresaAkt);
    m_client.setResultsPath(QString());
    HandOverFiles::publishLine(m_context, Setting::CurrentRecordShared, AdresaAkt);
    m_context.settings().remove(Setting::LastExport);
}

void MainWindow::NactiklientClick()
{
    const Settings &settings = m_context.settings();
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
            m_context.dialogs().information(FATisk(54));
        finishLoad(true);
        return;
    }
    QString problem;
    auto record = ClientLoading::readRecord(m_context, AdresaAkt, &problem);
    if (record && record->resultsBaseName.isEmpty()) {
        // Without it every such client would share one results file.
        problem = QStringLiteral("The client record %1 names no results file (line 15). Open it with Edit and "
                                 "save it to give it one.")
                      .arg(AdresaAkt);
        record.reset();
    }
    if (!record) {
        hideStep();
        m_context.dialogs().information(problem);
        forgetCurrentRecord();
        finishLoad(false);
        return;
    }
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
    ClientLoading::publishResultsPath(m_context, m_client.SoubAdrdat());
    hideStep();

    ui.nastav_citlivost->setValue(settings.byte(Setting::Sensitivity)); // the bar clamps to its range
    settings.setFlag(Setting::Animal, !m_client.AnmimalNE());
    const bool animal = settings.flag(Setting::Animal);
    ui.PersonL->setText(FATisk(animal ? 30 : 29));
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
    for (GlassButton *command : {ui.ExportTl, ui.GrafEdit, ui.FQToolopen, ui.FrequGENER})
        command->setEnabled(false);
    ui.UlozenoOK->setChecked(false);
}

void MainWindow::showRecord(const ClientRecord &record)
{
    ui.Prijmeni->setText(record.surname);
    ui.Jmeno->setText(record.firstName);
    ui.Datum_naroz_den->setText(record.birthDay());
    ui.Datum_naroz_mesic->setText(record.birthMonth());
    ui.Datum_naroz_rok->setText(record.birthYear());
    ui.Bydliste1->setText(record.address1);
    ui.Bydliste2->setText(record.address2);
    ui.Poznamka1->setText(record.note1);
    ui.Poznamka2->setText(record.note2);
    ui.JmenoFix->setText(record.letter);
    ui.Telefon->setText(record.phone);
    ui.Email->setText(record.email);
}

// No current client any more: the start-up will not reopen it either.
void MainWindow::forgetCurrentRecord()
{
    m_context.settings().remove(Setting::CurrentRecord);
    m_client.forget();
}

// The results file into KlientdataSc. True when the client can be scanned: a damaged file is
// reported and left as it is, since it may still hold the client's measurements.
bool MainWindow::loadResults()
{
    VysledkyklientSc &record = m_client.recordForUpdate();
    const QString &path = m_client.SoubAdrdat();
    const ResultsFile::ReadResult read = ResultsFile::read(m_context.files(), path, record);
    if (read.status == ResultsFile::ReadResult::Missing)
        return SetSoubAdrdatClick();
    if (read.status == ResultsFile::ReadResult::Damaged) {
        m_context.dialogs().information(read.message);
        return false;
    }
    m_context.waits().tickWait(1);
    if (record.measurementCount() == 0)
        return true; // the lists stay empty
    record.aktt(1, 2) = 1;
    if (!ResultsFile::write(m_context.files(), path, record)) {
        m_context.dialogs().information(m_context.files().lastError());
        return false;
    }
    HandOverFiles::waitUntilVisible(m_context, path);
    m_context.waits().tickWait(1);
    ZapsatFrClick();
    return true;
}

void MainWindow::finishLoad(bool scanUsable)
{
    const Settings &settings = m_context.settings();
    settings.remove(Setting::FrequencyEdit);
    m_context.waits().tickWait(10);
    ui.Tlacitko->setEnabled(scanUsable);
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
    const ClientLoading::Outcome created =
        ClientLoading::createResultsFile(m_context, m_client.SoubAdrdat(), m_client.recordForUpdate());
    if (!created.ok) {
        m_context.dialogs().information(created.message);
        return false;
    }
    ui.PocitdlSCAN->setText(QStringLiteral("BuildSc Dt =0"));
    return true;
}

} // namespace orvex
