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
    connect(ui.openButton, &GlassButton::clicked, this, &MainWindow::openClient);
    connect(ui.newButton, &GlassButton::clicked, this, &MainWindow::newClient);
    connect(ui.editButton, &GlassButton::clicked, this, &MainWindow::editClient);
    connect(ui.deleteButton, &GlassButton::clicked, this, &MainWindow::deleteClient);
    connect(ui.settingsButton, &GlassButton::clicked, this, &MainWindow::openSettings);
}

void MainWindow::showToday()
{
    ui.todayEdit->setText(LocaleFormat::shortDate(m_context.clock().now().date()));
}

// Modeless, in front.
ClientRecordWindow &MainWindow::showRecordWindow()
{
    m_recordWindow->show();
    m_recordWindow->activateWindow();
    return *m_recordWindow;
}

void MainWindow::openClient()
{
    showToday();
    QWidget *focus = focusWidget();
    {
        const BusyState::Scope busy(m_context.busy());
        m_repairedRecordPath.clear();
        const QString chosen = m_context.dialogs().chooseClient(m_client.registerDirectory());
        if (!chosen.isEmpty()) {
            applySettings();
            m_client.chooseRecord(chosen);
            m_openedWithOpen = true;
            loadClient();
        }
    }
    returnFocus(focus);
}

// The current client stays current until the record window saves and triggers the load.
void MainWindow::newClient()
{
    showToday();
    m_repairedRecordPath.clear();
    m_context.settings().remove(Setting::LastExport);
    m_openedWithOpen = false;
    applySettings();
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    record.newClient();
}

void MainWindow::editClient()
{
    showToday();
    m_repairedRecordPath.clear();
    m_context.settings().remove(Setting::LastExport);
    m_openedWithOpen = false;
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    if (!m_context.files().exists(Setting::CurrentRecord.path))
        record.chooseAndLoadRecord(); // no current client: ask for one
}

void MainWindow::deleteClient()
{
    showToday();
    ClientRecordWindow &record = showRecordWindow();
    record.prepare();
    record.deleteClient();
}

void MainWindow::openSettings()
{
    SettingsWindow &settings = m_settingsWindow();
    settings.show();
    settings.activateWindow();
    settings.fillFromFiles();
}

void MainWindow::repairAndPublishRecord()
{
    m_repairedRecordPath = m_client.recordPath();
    if (const auto failed = ClientLoading::repairRecordFile(m_context.files(), m_context.waits(), m_repairedRecordPath))
        report(*failed);
    const QString recordPath = m_client.recordPath();
    m_repairedRecordPath.clear();
    if (recordPath.isEmpty()) {
        // No client: an empty hand-over line would pass for a current client with Edit and at the next start.
        m_context.settings().remove(Setting::CurrentRecord);
        m_client.setResultsPath(QString());
        m_context.settings().remove(Setting::LastExport);
        return;
    }
    HandOverFiles::publishLine(m_context.settings(), m_context.waits(), Setting::CurrentRecord, recordPath);
    m_client.setResultsPath(QString());
    m_context.settings().remove(Setting::LastExport);
}

void MainWindow::loadClient()
{
    // The load waits with pending events processed: no scan, export or other load may start meanwhile.
    const BusyState::Scope busy(m_context.busy());
    Settings &settings = m_context.settings();
    repairAndPublishRecord();
    if (m_client.recordPath().isEmpty()) {
        m_context.dialogs().information(QStringLiteral("NO Data Address to Read"));
        return;
    }
    applySettings();
    resetClientDisplay();
    showStep(QStringLiteral("Read Address Akt"));

    const QString recordPath = m_client.recordPath();
    if (!m_context.files().exists(recordPath)) {
        forgetCurrentRecord();
        if (!m_starting)
            m_context.dialogs().information(catalogueText(Msg::RecordMissing));
        finishLoad(true);
        return;
    }
    auto record = ClientLoading::readRecord(m_context.files(), recordPath);
    // Without a results file (line 15) every such client would share one.
    if (record && record->resultsBaseName.isEmpty())
        record = Error{Problem::RecordNoResults, recordPath, QString()};
    if (!record) {
        hideStep();
        report(record.error());
        forgetCurrentRecord();
        finishLoad(false);
        return;
    }
    // The companion programs learn only of a client whose record passed the checks.
    HandOverFiles::publishLine(settings, m_context.waits(), Setting::CurrentRecordShared, recordPath);
    showRecord(*record);
    LoadedClient loaded;
    loaded.isPerson = !record->animal;
    loaded.recordBaseName = record->recordBaseName;
    loaded.exportSubdir = record->exportSubdir;
    loaded.exportPrefix = record->exportPrefix;
    loaded.resultsBaseName = record->resultsBaseName;
    loaded.loadedResultsPath = ResultsFile::pathFor(record->resultsBaseName);
    shortWait();

    showStep(QStringLiteral("Read SoubAdrdat"));
    m_client.adopt(loaded); // resultsPath becomes loadedResultsPath
    ClientLoading::publishResultsPath(settings, m_context.waits(), m_client.loadedResultsPath());
    hideStep();

    ui.sensitivityBar->setValue(settings.byte(Setting::Sensitivity)); // the bar clamps to its range
    settings.setFlag(Setting::Animal, !m_client.isPerson());
    const bool animal = settings.flag(Setting::Animal);
    ui.personLabel->setText(catalogueText(animal ? Msg::AnimalName : Msg::PersonName));
    if (animal) {
        const int lowered = int(roundHalfEven(ui.sensitivityBar->value() * 4 / 5.0));
        ui.sensitivityBar->setValue(qMax(LowestAnimalSensitivity, lowered));
    }

    finishLoad(loadResults());
}

void MainWindow::resetClientDisplay()
{
    for (QLineEdit *field : {ui.locationNoteEdit, ui.phoneEdit, ui.emailEdit, ui.measurementHeadingEdit, ui.measurementDateEdit, ui.letterEdit})
        field->clear();
    clearResultLists();
    m_commands->setAvailable({ui.exportButton, ui.graphButton, ui.frequencyToolButton, ui.generatorButton}, false);
    ui.exportedBox->setChecked(false);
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

// The results file into resultsRecord. True when the client can be scanned: a damaged file is
// reported and left as it is, since it may still hold the client's measurements.
bool MainWindow::loadResults()
{
    ResultsRecord &record = m_client.recordForUpdate();
    const QString &path = m_client.loadedResultsPath();
    const auto read = ResultsFile::read(m_context.files(), path, record);
    if (!read) {
        report(read.error());
        return false;
    }
    if (*read == ResultsFile::Found::Missing)
        return createMissingResultsFile();
    m_context.waits().tickWait(1);
    if (record.measurementCount() == 0)
        return true; // the lists stay empty
    record.selection(1, 2) = 1;
    if (const auto failed = ResultsFile::write(m_context.files(), path, record)) {
        report(*failed);
        return false;
    }
    HandOverFiles::waitUntilVisible(m_context.files(), m_context.waits(), path);
    m_context.waits().tickWait(1);
    fillResultLists();
    return true;
}

void MainWindow::finishLoad(bool scanUsable)
{
    Settings &settings = m_context.settings();
    settings.remove(Setting::FrequencyEdit);
    m_context.waits().tickWait(10);
    m_commands->setAvailable(ui.scanButton, scanUsable);
    settings.remove(Setting::LikeLast);
}

bool MainWindow::createMissingResultsFile()
{
    if (m_client.resultsPath().isEmpty()) {
        m_context.dialogs().information(QStringLiteral("No Address DatKlCest 1"));
        return false;
    }
    m_client.setLoadedResultsPath(m_client.resultsPath());
    if (m_context.files().exists(m_client.loadedResultsPath()))
        return true; // left untouched
    if (const auto failed = ClientLoading::createResultsFile(m_context.files(), m_context.waits(), m_context.clock(),
                                                             m_client.loadedResultsPath(), m_client.recordForUpdate())) {
        report(*failed);
        return false;
    }
    ui.scanStepLabel->setText(QStringLiteral("BuildSc Dt =0"));
    return true;
}

} // namespace orvex
