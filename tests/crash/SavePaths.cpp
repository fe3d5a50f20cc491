// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavePaths.h"

#include "core/clients/ClientRecordFile.h"
#include "core/export/ExportProcedure.h"
#include "core/files/FileStore.h"
#include "core/files/ReplacementGroup.h"
#include "core/files/SettingFiles.h"
#include "core/files/Settings.h"
#include "core/platform/Clock.h"
#include "core/platform/RandomSource.h"
#include "core/platform/Waits.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"

#include <QTemporaryDir>

namespace orvex::crash {

namespace {

// Functions, not constants: the directory constants they build on are initialised in another unit.
QString scannedResults() { return ResultsFile::pathFor(QStringLiteral("198001011")); }
// The register setting that a scan replaces together with its results; replacedInOrder names it as
// the file that must change first.
QString scanRegister() { return Setting::FreshScanRegister.path; }
QString composedResults() { return ResultsFile::pathFor(QStringLiteral("198001012")); }
QString recordPath() { return Dirs::DefaultRegister + QStringLiteral("\\Test Client 01011980.txt"); }
QString programDir() { return Dirs::Therapy + QStringLiteral("\\Program\\"); }
QString protocolDir() { return Dirs::Therapy + QStringLiteral("\\Protocol\\"); }
QString summaryProtocol() { return protocolDir() + QStringLiteral("Test Client 01011980 Scan SUMA.txt"); }

// The export's own files beside the program and protocol files.
QStringList exportStateFiles()
{
    // These are added to the paths expectedFiles returns, so the checker also holds each of them
    // to exactly its old or its new bytes.
    return {Setting::LastExport.path, Setting::CurrentRecordShared.path, Setting::SummaryScratch.path};
}

// Every export on the same day, so that the file names stay the same from generation to generation.
const QDateTime ExportDay(QDate(2026, 3, 9), QTime(14, 35, 12));

// The saves run back to back: the kill falls between any two writes.
class NoWaits final : public Waits
{
public:
    void shortWait() override {}
    void listWait() override {}
    void tickWait(int) override {}
};

// Drops every step, notice and trace, so the export runs with no output.
class Unobserved final : public ProcedureObserver
{
public:
    void step(const QString &) override {}
    void notice(const QString &) override {}
    void trace(const QString &) override {}
};

// A scan: the record after a new measurement was drawn into slot 1.
void fillScanned(ResultsRecord &record, int generation)
{
    record.makeEmpty(40000.0 + generation);
    record.selection(1, 1) = 1;
    for (int band = 1; band <= ResultsRecord::Bands; ++band) {
        // Each value stays between 0 and 100 and shifts with the generation: band 1, row 1 gives
        // (7 + 13 + 31g) % 101, so 20 for generation 0 and 51 for generation 1.
        for (int row = 1; row <= ResultsRecord::BandCounts[band - 1]; ++row)
            record.band(band, 1, row, 2) = quint16((row * 7 + band * 13 + generation * 31) % 101);
    }
}

// The analysis window's output list: entries with minutes, saved with the whole record.
void fillComposed(ResultsRecord &record, int generation)
{
    record.makeEmpty(40000.0);
    // The entry count runs from 1 to MaxOutputs: generation 0 gives one entry, and it wraps every
    // MaxOutputs generations.
    const int entries = 1 + generation % ResultsRecord::MaxOutputs;
    for (int row = 1; row <= entries; ++row) {
        // Example: row 1 of generation 2 gets 7.83 + 1 + 2 = 10.83, then 80 + 1 = 81, then 1 + 3 %
        // 9 = 4.
        record.out(1, row, 1) = 7.83 + row + generation;
        record.out(1, row, 2) = 80 + row % 20;
        record.out(1, row, 3) = 1 + (row + generation) % 9;
    }
    // The count row holds how many entries are filled.
    record.out(1, ResultsRecord::OutCountRow, 1) = entries;
}

ClientRecord clientRecord(int generation)
{
    ClientRecord record;
    record.surname = QStringLiteral("Test");
    record.firstName = QStringLiteral("Client");
    record.birthDate = QStringLiteral("01.01.1980");
    // The note is the only field that depends on the generation; names, the birth date and the
    // export prefix stay fixed, so the record and export files keep the same names.
    record.note1 = QStringLiteral("generation %1").arg(generation);
    record.recordBaseName = QStringLiteral("Test Client 01011980");
    record.exportSubdir = QStringLiteral("Test Client 1980");
    record.exportPrefix = QStringLiteral("FTesC");
    record.resultsBaseName = QStringLiteral("198001011");
    return record;
}

// The main window's export of the composed output list, with every program and protocol switched on.
bool exportComposed(FileStore &files, const ResultsRecord &composed, int generation)
{
    const ClientRecord client = clientRecord(generation);
    ExportRequest request;
    request.resultsPath = composedResults();
    request.recordPath = recordPath();
    request.recordBaseName = client.recordBaseName;
    request.exportSubdir = client.exportSubdir;
    request.exportPrefix = client.exportPrefix;
    request.client.firstName = client.firstName;
    request.client.surname = client.surname;
    request.client.note1 = client.note1;
    request.captions = {QStringLiteral("Birthdate: "), QStringLiteral("Date: "), QStringLiteral("Oweral time: "),
                        QStringLiteral(" min."),       QStringLiteral("Protocol:"),
                        QStringLiteral("Number of findings:"), QStringLiteral("Frequency:")};
    // Ranges from 10 to 59 minutes, for example 21 for generation 61; the total-time text is the
    // same number.
    request.outputMinutes = 10 + generation % 50;
    request.totalTimeText = QString::number(request.outputMinutes);

    Settings settings(files);
    NoWaits waits;
    const ManualClock clock(ExportDay);
    MersenneRandom random; // the export draws nothing
    Unobserved observer;
    ExportProcedure procedure({files, settings, waits, clock, random}, observer);
    const Expected<ExportDone> exported = procedure.run(request, composed);
    // Succeeds only when the procedure returns a value and reports Exported; any other status
    // counts as a failed save.
    return exported && exported->status == ExportStatus::Exported;
}

} // namespace

// Makes the four directories and writes each fixture as an empty file; either failure aborts the
// whole test, because nothing after it could be checked.
void SavePaths::prepare(FileStore &files)
{
    for (const QString &dir : {Dirs::Data, Dirs::ClientData, Dirs::Therapy, Dirs::DefaultRegister}) {
        if (!files.makeDir(dir).ok())
            qFatal("the directories of the saves cannot be made");
    }
    for (const QString &flag : fixtures()) {
        if (!files.replace(flag, {}).ok())
            qFatal("the switches of the saves cannot be set");
    }
}

QStringList SavePaths::fixtures()
{
    return {Setting::ExportZentar.path, Setting::ExportDrellix.path, Setting::ProtocolSummary.path};
}

// Runs the saves in a fixed order (scan, output list, client record, export), and the export reads
// the output list written just before it.
bool SavePaths::saveAll(FileStore &files, int generation)
{
    ResultsRecord record;
    fillScanned(record, generation);
    // As a scan stores them: its register and its results replaced together.
    ReplacementGroup scan(files);
    // The register and the results join one replacement group and are put in place only by commit;
    // a failure at any of the three steps stops before the later saves.
    if (!scan.add(scanRegister(), QByteArray::number(generation)).ok()
        || !ResultsFile::write(scan, scannedResults(), record).ok() || !scan.commit().ok())
        return false;
    // The same record is refilled from makeEmpty as the composed output list.
    fillComposed(record, generation);
    if (!ResultsFile::write(files, composedResults(), record).ok())
        return false;
    if (!writeClientRecord(files, recordPath(), clientRecord(generation)).ok())
        return false;
    return exportComposed(files, record, generation);
}

QString SavePaths::workingCopySource(const QString &path)
{
    // Only the summary scratch file has a source: the summary protocol, whose old bytes it may
    // hold while a killed export is between steps.
    return path == Setting::SummaryScratch.path ? summaryProtocol() : QString();
}

QList<QPair<QString, QString>> SavePaths::replacedInOrder()
{
    // One pair: whenever the scanned results hold their new bytes, the scan register must hold its
    // new bytes too.
    return {{scanRegister(), scannedResults()}};
}

QMap<QString, QByteArray> SavePaths::expectedFiles(const FileStore &current, int generation)
{
    // The same saves over a scratch root that holds the summary protocol as it is now.
    QTemporaryDir scratch;
    FileStore files{DriveMap(scratch.path())};
    prepare(files);
    if (!files.makePath(protocolDir()).ok())
        qFatal("the protocol directory cannot be made in a scratch directory");
    // A summary protocol that cannot be read, as before the first export, leaves the scratch root
    // without one, and the export then starts it fresh.
    if (const Expected<QByteArray> summary = current.read(summaryProtocol());
        summary && !files.replace(summaryProtocol(), *summary).ok())
        qFatal("the summary protocol cannot be copied to a scratch directory");
    if (!saveAll(files, generation))
        qFatal("the saves do not complete in a scratch directory");

    // Fixed save targets, the export's state files, and every file the scratch export left in the
    // program and protocol folders, so any export file whose name depends on the record is listed
    // as well.
    QStringList paths = {scanRegister(), scannedResults(), composedResults(), recordPath()};
    paths += exportStateFiles();
    for (const QString &dir : {programDir(), protocolDir()}) {
        for (const QString &name : files.fileNames(dir))
            paths += dir + name;
    }
    QMap<QString, QByteArray> expected;
    for (const QString &path : std::as_const(paths))
        expected.insert(path, *files.read(path));
    return expected;
}

} // namespace orvex::crash
