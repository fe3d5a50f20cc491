#pragma once

#include "core/results/ResultsRecord.h"

#include <QObject>
#include <QString>

namespace orvex {

// What the load learnt from the current client's record file.
struct LoadedClient
{
    QString loadedResultsPath; // results file path
    QString resultsBaseName;   // results base name: the client's identity in the scan registers
    QString recordBaseName;    // record base name: names the client's protocols
    QString exportSubdir;      // export sub-directory name
    QString exportPrefix;      // export file prefix
    bool isPerson = true;      // "animal no": a person
};

// The open client that every window shares: the paths of its record and results files, what the
// load learnt from its record, its results record and the measurement the windows show. The main
// window makes a client current; the other windows read it and follow its signals.
class CurrentClient : public QObject
{
    Q_OBJECT

public:
    explicit CurrentClient(QObject *parent = nullptr);

    const QString &recordPath() const { return m_recordPath; }               // record file path; empty: none
    const QString &resultsPath() const { return m_resultsPath; }             // results file path
    const QString &registerDirectory() const { return m_registerDirectory; } // register directory, ends with "\"
    const QString &loadedResultsPath() const { return m_loaded.loadedResultsPath; }
    const QString &resultsBaseName() const { return m_loaded.resultsBaseName; }
    const QString &recordBaseName() const { return m_loaded.recordBaseName; }
    const QString &exportSubdir() const { return m_loaded.exportSubdir; }
    const QString &exportPrefix() const { return m_loaded.exportPrefix; }
    bool isPerson() const { return m_loaded.isPerson; }
    bool hasIdentity() const { return !m_loaded.resultsBaseName.isEmpty(); }

    const ResultsRecord &resultsRecord() const { return m_resultsRecord; }
    int shownSlot() const { return m_shownSlot; }                     // slot shown, 1 newest
    const QString &shownDateTime() const { return m_shownDateTime; }  // date and time of that slot

    // Set to 1 by a save in the record window; read by the companion programs' hand-over.
    quint8 savedInRecordWindow() const { return m_savedInRecordWindow; }
    void markSavedInRecordWindow() { m_savedInRecordWindow = 1; }

    // The register directory the settings name.
    void setRegisterDirectory(const QString &directory) { m_registerDirectory = directory; }
    // The record file the next load reads (chosen, saved or remembered).
    void chooseRecord(const QString &recordPath) { m_recordPath = recordPath; }
    // The results path the next load or scan works on; empty: none.
    void setResultsPath(const QString &resultsPath) { m_resultsPath = resultsPath; }

    // The results path the lists and the scan read the record from.
    void setLoadedResultsPath(const QString &resultsPath) { m_loaded.loadedResultsPath = resultsPath; }

    // No current client: record and results paths and everything learnt from the record are
    // cleared, so that nothing of it can be scanned or exported under its name.
    void forget();
    // The record was read: its identity becomes the current one and its results path current.
    void adopt(const LoadedClient &loaded);

    // The results record for the load and the scan to fill in place; they announce the result with
    // chooseMeasurement() once it is complete.
    ResultsRecord &recordForUpdate() { return m_resultsRecord; }
    // The windows show this slot now (also after its contents changed).
    void chooseMeasurement(int shownSlot, const QString &shownDateTime);
    // The output list of a slot (rows and count row, as stored) is replaced.
    void storeOutputList(int slot, const ResultsRecord::OutputRows &rows);

signals:
    void clientChanged();
    void measurementChanged();
    void outputListChanged();

private:
    QString m_recordPath;
    QString m_resultsPath;
    QString m_registerDirectory;
    LoadedClient m_loaded;
    quint8 m_savedInRecordWindow = 0;
    ResultsRecord m_resultsRecord;
    int m_shownSlot = 1;
    QString m_shownDateTime;
};

} // namespace orvex
