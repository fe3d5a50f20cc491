#include "ResultsFile.h"

#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"

#include <cstring>

namespace orvex::ResultsFile {

QString pathFor(const QString &resultsBaseName)
{
    return Dirs::clientDataFile(resultsBaseName, QStringLiteral(".scp"));
}

namespace {

Outcome checkSize(qint64 size, const QString &path)
{
    if (size < VysledkyklientSc::RecordSize)
        return Error{Problem::ResultsDamaged, path, QStringLiteral("%1 B / %2 B").arg(size).arg(VysledkyklientSc::RecordSize)};
    return std::nullopt;
}

} // namespace

Expected<Found> read(const FileStore &files, const QString &path, VysledkyklientSc &record)
{
    const qint64 size = files.size(path);
    if (size < 0)
        return Found::Missing;
    if (const Outcome damaged = checkSize(size, path))
        return *damaged;
    // Into a fresh buffer that replaces the record only when complete, so a read that fails part-way
    // (an I/O error, or the file cut meanwhile) leaves the record as it was.
    VysledkyklientSc fresh(VysledkyklientSc::NoInit);
    if (const auto failed = files.readInto(path, fresh.bytes(), VysledkyklientSc::RecordSize))
        return Error{Problem::ResultsUnreadable, path, failed->detail, failed->fault};
    record.swap(fresh);
    return Found::Read;
}

Expected<Found> read(QByteArrayView bytes, const QString &path, VysledkyklientSc &record)
{
    if (const Outcome damaged = checkSize(bytes.size(), path))
        return *damaged;
    VysledkyklientSc fresh(VysledkyklientSc::NoInit);
    std::memcpy(fresh.bytes(), bytes.data(), size_t(VysledkyklientSc::RecordSize));
    record.swap(fresh);
    return Found::Read;
}

Outcome write(FileStore &files, const QString &path, const VysledkyklientSc &record)
{
    return files.replace(path, record.bytes(), VysledkyklientSc::RecordSize);
}

std::optional<double> newestMeasurement(const FileStore &files, const QString &path)
{
    if (files.size(path) < VysledkyklientSc::RecordSize)
        return std::nullopt;
    quint8 count = 0; // AKTt[1][1], the record's first byte
    double newest = 0;
    if (files.readRange(path, 0, reinterpret_cast<char *>(&count), sizeof count)
        || files.readRange(path, VysledkyklientSc::DatesOffset, reinterpret_cast<char *>(&newest), sizeof newest))
        return std::nullopt; // an error
    return count == 0 ? 0.0 : newest;
}

} // namespace orvex::ResultsFile
