#pragma once

#include "core/results/ResultsRecord.h"

#include <QObject>
#include <QString>

namespace orvex {

// What the load learnt from the current client's record file.
struct LoadedClient
{
    QString SoubAdrdat;      // results file path
    QString SoubAdrdatIdent; // results base name: the client's identity in the scan registers
    QString AdresaAkt;       // record base name: names the client's protocols
    QString PodadrJm;        // export sub-directory name
    QString ExportFr;        // export file prefix
    bool AnmimalNE = true;   // "animal no": a person
};

// The open client that every window shares: the paths of its record and results files, what the
// load learnt from its record, its results record and the measurement the windows show. The main
// window makes a client current; the other windows read it and follow its signals.
class CurrentClient : public QObject
{
    Q_OBJECT

public:
    explicit CurrentClient(QObject *parent = nullptr);

    const QString &PRSAdresaAkt() const { return m_PRSAdresaAkt; }   // record file path; empty: none
    const QString &PRSAdresaData() const { return m_PRSAdresaData; } // results file path
    const QString &PRSAdresaDBZ() const { return m_PRSAdresaDBZ; }   // register directory, ends with "\"
    const QString &SoubAdrdat() const { return m_loaded.SoubAdrdat; }
    const QString &SoubAdrdatIdent() const { return m_loaded.SoubAdrdatIdent; }
    const QString &AdresaAkt() const { return m_loaded.AdresaAkt; }
    const QString &PodadrJm() const { return m_loaded.PodadrJm; }
    const QString &ExportFr() const { return m_loaded.ExportFr; }
    bool AnmimalNE() const { return m_loaded.AnmimalNE; }
    bool hasIdentity() const { return !m_loaded.SoubAdrdatIdent.isEmpty(); }

    const VysledkyklientSc &KlientdataSc() const { return m_KlientdataSc; }
    int Aktz() const { return m_Aktz; }                               // slot shown, 1 newest
    const QString &DatumKleint() const { return m_DatumKleint; }      // date and time of that slot

    // Set to 1 by a save in the record window; read by the companion programs' hand-over.
    quint8 PRSKamKoukam() const { return m_PRSKamKoukam; }
    void markSavedInRecordWindow() { m_PRSKamKoukam = 1; }

    // The register directory the settings name.
    void setRegisterDirectory(const QString &directory) { m_PRSAdresaDBZ = directory; }
    // The record file the next load reads (chosen, saved or remembered).
    void chooseRecord(const QString &recordPath) { m_PRSAdresaAkt = recordPath; }
    // The results path the next load or scan works on; empty: none.
    void setResultsPath(const QString &resultsPath) { m_PRSAdresaData = resultsPath; }

    // The results path the lists and the scan read the record from.
    void setSoubAdrdat(const QString &resultsPath) { m_loaded.SoubAdrdat = resultsPath; }

    // No current client: record and results paths and everything learnt from the record are
    // cleared, so that nothing of it can be scanned or exported under its name.
    void forget();
    // The record was read: its identity becomes the current one and its results path current.
    void adopt(const LoadedClient &loaded);

    // The results record for the load and the scan to fill in place; they announce the result with
    // chooseMeasurement() once it is complete.
    VysledkyklientSc &recordForUpdate() { return m_KlientdataSc; }
    // The windows show this slot now (also after its contents changed).
    void chooseMeasurement(int Aktz, const QString &DatumKleint);
    // The output list of a slot (rows and count row, as stored) is replaced.
    void storeOutputList(int slot, const VysledkyklientSc::OutputRows &rows);

signals:
    void clientChanged();
    void measurementChanged();
    void outputListChanged();

private:
    QString m_PRSAdresaAkt;
    QString m_PRSAdresaData;
    QString m_PRSAdresaDBZ;
    LoadedClient m_loaded;
    quint8 m_PRSKamKoukam = 0;
    VysledkyklientSc m_KlientdataSc;
    int m_Aktz = 1;
    QString m_DatumKleint;
};

} // namespace orvex
