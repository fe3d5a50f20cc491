// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/results/ResultsRecord.h"

#include <QObject>
#include <QString>

namespace orvex {

// What the load learnt from the current client's record file.
struct LoadedClient
{
    QString resultsPath;     // results file path
    QString resultsBaseName; // results base name: the client's identity in the scan registers
    QString recordBaseName;  // record base name: names the client's protocols
    QString exportSubdir;    // export sub-directory name
    QString exportPrefix;    // export file prefix
    bool isPerson = true;
};

// The open client that every window shares: the paths of its record and results files, what the
// load learnt from its record, its results record, the measurement the windows show and the limit
// they show it with. It is the only writer of all of it: every change goes through a method here
// that signals it, so that no window keeps a stale copy.
class CurrentClient : public QObject
{
    Q_OBJECT

public:
    explicit CurrentClient(QObject *parent = nullptr);

    const QString &recordPath() const { return m_recordPath; }               // record file path; empty: none
    const QString &resultsPath() const { return m_resultsPath; }             // results file path; empty: none
    const QString &registerDirectory() const { return m_registerDirectory; } // register directory, ends with "\"
    bool openedWithOpen() const { return m_openedWithOpen; }
    const QString &resultsBaseName() const { return m_loaded.resultsBaseName; }
    const QString &recordBaseName() const { return m_loaded.recordBaseName; }
    const QString &exportSubdir() const { return m_loaded.exportSubdir; }
    const QString &exportPrefix() const { return m_loaded.exportPrefix; }
    bool isPerson() const { return m_loaded.isPerson; }
    bool hasIdentity() const { return !m_loaded.resultsBaseName.isEmpty(); }

    const ResultsRecord &resultsRecord() const { return m_resultsRecord; }
    int shownSlot() const { return m_shownSlot; }                     // slot shown, 1 newest
    const QString &shownDateTime() const { return m_shownDateTime; }  // date and time of that slot
    int displayLimit() const { return m_displayLimit; }               // findings below it are not shown
    // Set to 1 by a save in the record window; read by the companion programs' hand-over.
    quint8 savedInRecordWindow() const { return m_savedInRecordWindow; }

    // The register directory the settings name.
    void setRegisterDirectory(const QString &directory);
    // The record file the next load reads (chosen, saved or remembered).
    void chooseRecord(const QString &recordPath);
    // The record window saved the record it chose.
    void markSavedInRecordWindow();
    // Whether the user chose the current client with Open (the scan's refusal says so otherwise).
    void setOpenedWithOpen(bool opened);
    // The results path the next scan works on; empty: none, and the scan stores nothing.
    void setResultsPath(const QString &resultsPath);

    // No current client: record and results paths and everything learnt from the record are
    // cleared, so that nothing of it can be scanned or exported under its name.
    void forget();
    // The record was read: its identity becomes the current one and its results path current.
    void adopt(const LoadedClient &loaded);

    // The results record is replaced by a copy of `record` (read, created or scanned); the windows
    // show it once chooseMeasurement() announces the slot.
    void replaceResultsRecord(const ResultsRecord &record);
    // The selected slot of the results record ([1][2]), as the file stores it.
    void selectMeasurement(int slot);
    // The first slot of the analysis group ([1][3]) and the selected slot become `slot`.
    void selectMeasurementGroup(int slot);
    // The windows show this slot now (also after its contents changed).
    void chooseMeasurement(int shownSlot, const QString &shownDateTime);
    // The output list of a slot (rows and count row, as stored) is replaced.
    void storeOutputList(int slot, const ResultsRecord::OutputRows &rows);
    // The limit in per cent for the rest of the run: the stored one or the analysis window's.
    void setDisplayLimit(int percent);

signals:
    void recordChosen();
    void resultsPathChanged();
    void registerDirectoryChanged();
    void clientChanged();
    void resultsRecordChanged();
    void measurementChanged();
    void outputListChanged();
    void displayLimitChanged();

private:
    QString m_recordPath;
    QString m_resultsPath;
    QString m_registerDirectory;
    bool m_openedWithOpen = false;
    quint8 m_savedInRecordWindow = 0;
    LoadedClient m_loaded;
    ResultsRecord m_resultsRecord;
    int m_shownSlot = 1;
    QString m_shownDateTime;
    int m_displayLimit = 80;
};

} // namespace orvex
