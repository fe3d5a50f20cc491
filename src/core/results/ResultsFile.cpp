// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsFile.h"

#include "core/files/FileStore.h"
#include "core/files/ReplacementGroup.h"
#include "core/files/SettingFiles.h"

#include <cstring>

namespace orvex::ResultsFile {

QString pathFor(const QString &resultsBaseName)
{
    return Dirs::clientDataFile(resultsBaseName, QStringLiteral(".scp"));
}

namespace {

// Only a file shorter than one record is damaged. The error detail shows both sizes, for example
// "100 B / <RecordSize> B". A longer file passes, and only its first record is used.
Outcome checkSize(qint64 size, const QString &path)
{
    if (size < ResultsRecord::RecordSize)
        return Error{Problem::ResultsDamaged, path,
                     QStringLiteral("%1 B / %2 B").arg(size).arg(ResultsRecord::RecordSize)};
    return Outcome::success();
}

} // namespace

Expected<Found> read(const FileStore &files, const QString &path, ResultsRecord &record)
{
    const qint64 size = files.size(path);
    // A negative size is taken as a missing file, and the record is left untouched.
    if (size < 0)
        return Found::Missing;
    if (const Outcome sizeCheck = checkSize(size, path); !sizeCheck.ok())
        return sizeCheck.error();
    // Into a fresh buffer that replaces the record only when complete, so a read that fails part-way
    // (an I/O error, or the file cut meanwhile) leaves the record as it was.
    ResultsRecord fresh(ResultsRecord::NoInit);
    // A failed read is reported as ResultsUnreadable, carrying over the store's detail and fault;
    // record still holds its old contents.
    if (const Outcome outcome = files.readInto(path, fresh.bytes(), ResultsRecord::RecordSize); !outcome.ok())
        return Error{Problem::ResultsUnreadable, path, outcome.error().detail, outcome.error().fault};
    // The swap hands the old contents to fresh, which drops them when it goes out of scope.
    record.swap(fresh);
    return Found::Read;
}

Expected<Found> read(QByteArrayView bytes, const QString &path, ResultsRecord &record)
{
    if (const Outcome sizeCheck = checkSize(bytes.size(), path); !sizeCheck.ok())
        return sizeCheck.error();
    ResultsRecord fresh(ResultsRecord::NoInit);
    // After the size check only the first RecordSize bytes are copied; any bytes beyond them are
    // ignored.
    std::memcpy(fresh.bytes(), bytes.data(), size_t(ResultsRecord::RecordSize));
    record.swap(fresh);
    return Found::Read;
}

Outcome write(FileStore &files, const QString &path, const ResultsRecord &record)
{
    // The record's whole byte buffer goes to FileStore::replace under the given path.
    return files.replace(path, record.bytes(), ResultsRecord::RecordSize);
}

Outcome write(ReplacementGroup &group, const QString &path, const ResultsRecord &record)
{
    // The record's bytes are handed to the group under the path, to be replaced together with the
    // group's other files.
    return group.add(path, record.bytes(), ResultsRecord::RecordSize);
}

std::optional<double> newestMeasurement(const FileStore &files, const QString &path)
{
    // A missing file has a negative size, so it also fails this check and gives nullopt.
    if (files.size(path) < ResultsRecord::RecordSize)
        return std::nullopt;
    quint8 count = 0; // selectionBytes[1][1], the record's first byte
    double newest = 0;
    // Only two small reads are made: the count byte at offset 0 and the 8-byte double at
    // DatesOffset, copied raw into memory. If either read fails the result is nullopt.
    if (!files.readRange(path, 0, reinterpret_cast<char *>(&count), sizeof count).ok()
        || !files.readRange(path, ResultsRecord::DatesOffset, reinterpret_cast<char *>(&newest), sizeof newest).ok())
        return std::nullopt; // an error
    // A count of 0 gives 0.0 whatever the date bytes hold, since with no measurement they mean
    // nothing.
    return count == 0 ? 0.0 : newest;
}

} // namespace orvex::ResultsFile
