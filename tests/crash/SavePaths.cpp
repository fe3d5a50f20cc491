#include "SavePaths.h"

#include "core/clients/ClientRecordFile.h"
#include "core/files/CodePage.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"

namespace orvex::crash {

namespace {

// Functions, not constants: the directory constants they build on are initialised in another unit.
QString scannedResults() { return ResultsFile::pathFor(QStringLiteral("198001011")); }
QString composedResults() { return ResultsFile::pathFor(QStringLiteral("198001012")); }
QString recordPath() { return Dirs::DefaultRegister + QStringLiteral("\\Test Client 01011980.txt"); }

// A scan: the record after a new measurement was drawn into slot 1.
void fillScanned(VysledkyklientSc &record, int generation)
{
    record.makeEmpty(40000.0 + generation);
    record.aktt(1, 1) = 1;
    for (int band = 1; band <= VysledkyklientSc::Bands; ++band) {
        for (int row = 1; row <= VysledkyklientSc::BandCounts[band - 1]; ++row)
            record.band(band, 1, row, 2) = quint16((row * 7 + band * 13 + generation * 31) % 101);
    }
}

// The analysis window's output list: entries with minutes, saved with the whole record.
void fillComposed(VysledkyklientSc &record, int generation)
{
    record.makeEmpty(40000.0);
    const int entries = 1 + generation % VysledkyklientSc::MaxOutputs;
    for (int row = 1; row <= entries; ++row) {
        record.out(1, row, 1) = 7.83 + row + generation;
        record.out(1, row, 2) = 80 + row % 20;
        record.out(1, row, 3) = 1 + (row + generation) % 9;
    }
    record.out(1, VysledkyklientSc::OutCountRow, 1) = entries;
}

ClientRecord clientRecord(int generation)
{
    ClientRecord record;
    record.surname = QStringLiteral("Test");
    record.firstName = QStringLiteral("Client");
    record.birthDate = QStringLiteral("01.01.1980");
    record.note1 = QStringLiteral("generation %1").arg(generation);
    record.recordBaseName = QStringLiteral("Test Client 01011980");
    record.exportSubdir = QStringLiteral("Test Client 1980");
    record.exportPrefix = QStringLiteral("FTesC");
    record.resultsBaseName = QStringLiteral("198001011");
    return record;
}

QByteArray bytesOf(const VysledkyklientSc &record)
{
    return QByteArray(record.bytes(), VysledkyklientSc::RecordSize);
}

} // namespace

bool SavePaths::saveAll(FileStore &files, int generation)
{
    VysledkyklientSc record;
    fillScanned(record, generation);
    if (ResultsFile::write(files, scannedResults(), record))
        return false;
    fillComposed(record, generation);
    if (ResultsFile::write(files, composedResults(), record))
        return false;
    return !writeClientRecord(files, recordPath(), clientRecord(generation)); // no error
}

QMap<QString, QByteArray> SavePaths::expectedFiles(int generation)
{
    QMap<QString, QByteArray> expected;
    VysledkyklientSc record;
    fillScanned(record, generation);
    expected.insert(scannedResults(), bytesOf(record));
    fillComposed(record, generation);
    expected.insert(composedResults(), bytesOf(record));
    expected.insert(recordPath(), CodePage::encodeLines(clientRecordLines(clientRecord(generation))));
    return expected;
}

} // namespace orvex::crash
