// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientLoadProcedure.h"

#include "ClientLoading.h"
#include "CurrentClient.h"
#include "core/files/FileStore.h"
#include "core/files/HandOverFiles.h"
#include "core/files/Settings.h"
#include "core/platform/Waits.h"
#include "core/results/ResultsFile.h"

namespace orvex {

ClientLoadProcedure::ClientLoadProcedure(const ProcedureServices &services, CurrentClient &client,
                                         ClientLoadObserver &observer)
    : m_services(services)
    , m_client(client)
    , m_observer(observer)
{
}

ClientLoadOutcome ClientLoadProcedure::run()
{
    FileStore &files = m_services.files;
    publishChosenRecord();
    const QString recordPath = m_client.recordPath();
    if (recordPath.isEmpty()) {
        m_observer.notice(QStringLiteral("NO Data Address to Read"));
        return ClientLoadOutcome::NothingToLoad;
    }
    m_observer.loadStarts();
    m_observer.step(QStringLiteral("Read Address Akt"));

    if (!files.exists(recordPath)) {
        forgetCurrentRecord();
        m_observer.recordMissing();
        return finish(true);
    }
    auto record = ClientLoading::readRecord(files, recordPath);
    // Without a results file (line 15) every such client would share one.
    if (record && record->resultsBaseName.isEmpty())
        record = Error{Problem::RecordNoResults, recordPath, QString()};
    if (!record) {
        m_observer.stepDone();
        m_observer.problem(record.error());
        forgetCurrentRecord();
        return finish(false);
    }
    // The companion programs learn only of a client whose record passed the checks.
    HandOverFiles::publishLine(m_services.settings, m_services.waits, Setting::CurrentRecordShared, recordPath);
    m_observer.showRecord(*record);
    LoadedClient loaded;
    loaded.isPerson = !record->animal;
    loaded.recordBaseName = record->recordBaseName;
    loaded.exportSubdir = record->exportSubdir;
    loaded.exportPrefix = record->exportPrefix;
    loaded.resultsBaseName = record->resultsBaseName;
    loaded.resultsPath = ResultsFile::pathFor(record->resultsBaseName);
    m_services.waits.shortWait();

    m_observer.step(QStringLiteral("Read SoubAdrdat"));
    m_client.adopt(loaded);
    ClientLoading::publishResultsPath(m_services.settings, m_services.waits, m_client.resultsPath());
    m_observer.stepDone();

    chooseSensitivity();
    return finish(openResults());
}

// The chosen record's results file name is repaired and the record published as the current one
// (or none). Until the record is read there is no results path: nothing may be scanned into the
// file of the client before.
void ClientLoadProcedure::publishChosenRecord()
{
    Settings &settings = m_services.settings;
    const Outcome repaired = ClientLoading::repairRecordFile(m_services.files, m_services.waits, m_client.recordPath());
    if (!repaired.ok())
        m_observer.problem(repaired.error());
    const QString recordPath = m_client.recordPath();
    if (recordPath.isEmpty()) {
        // No client: an empty hand-over line would pass for a current client with Edit and at the next start.
        settings.remove(Setting::CurrentRecord);
    } else {
        HandOverFiles::publishLine(settings, m_services.waits, Setting::CurrentRecord, recordPath);
    }
    m_client.setResultsPath(QString());
    settings.remove(Setting::LastExport);
}

// No current client any more: the start-up will not reopen it either, and the companion programs
// find no client to work on.
void ClientLoadProcedure::forgetCurrentRecord()
{
    m_services.settings.remove(Setting::CurrentRecord);
    m_services.settings.writeLines(Setting::CurrentRecordShared, {});
    m_client.forget();
}

// The stored sensitivity, lowered for an animal; the animal switch tells the other windows.
void ClientLoadProcedure::chooseSensitivity()
{
    Settings &settings = m_services.settings;
    const int stored = settings.byte(Setting::Sensitivity);
    settings.setFlag(Setting::Animal, !m_client.isPerson());
    const bool animal = settings.flag(Setting::Animal);
    m_observer.showSensitivity(ClientLoading::measuringSensitivity(stored, animal), animal);
}

bool ClientLoadProcedure::openResults()
{
    FileStore &files = m_services.files;
    const QString path = m_client.resultsPath();
    // A damaged file is reported and left as it is, since it may still hold the client's measurements.
    ResultsRecord record(ResultsRecord::NoInit);
    const auto read = ResultsFile::read(files, path, record);
    if (!read) {
        m_observer.problem(read.error());
        return false;
    }
    if (*read == ResultsFile::Found::Missing)
        return createMissingResultsFile();
    m_client.replaceResultsRecord(record);
    m_services.waits.tickWait(1);
    if (record.measurementCount() == 0)
        return true; // the lists stay empty
    m_client.selectMeasurement(1);
    if (const Outcome written = ResultsFile::write(files, path, m_client.resultsRecord()); !written.ok()) {
        m_observer.problem(written.error());
        return false;
    }
    HandOverFiles::waitUntilVisible(files, m_services.waits, path);
    m_services.waits.tickWait(1);
    m_observer.showMeasurements();
    return true;
}

bool ClientLoadProcedure::createMissingResultsFile()
{
    const QString path = m_client.resultsPath();
    if (path.isEmpty()) {
        m_observer.notice(QStringLiteral("No Address DatKlCest 1"));
        return false;
    }
    if (m_services.files.exists(path))
        return true; // left untouched
    ResultsRecord record;
    const Outcome created =
        ClientLoading::createResultsFile(m_services.files, m_services.waits, m_services.clock, path, record);
    m_client.replaceResultsRecord(record); // empty, as the file is or would have been
    if (!created.ok()) {
        m_observer.problem(created.error());
        return false;
    }
    m_observer.quietStep(QStringLiteral("BuildSc Dt =0"));
    return true;
}

ClientLoadOutcome ClientLoadProcedure::finish(bool scannable)
{
    Settings &settings = m_services.settings;
    settings.remove(Setting::FrequencyEdit);
    m_services.waits.tickWait(10);
    settings.remove(Setting::LikeLast);
    return scannable ? ClientLoadOutcome::Scannable : ClientLoadOutcome::NotScannable;
}

} // namespace orvex
