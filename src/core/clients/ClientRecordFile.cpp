// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientRecordFile.h"

#include "core/files/FileStore.h"

namespace orvex {

namespace {
// The record file always has this fixed length. The lines after 17 are written empty.
constexpr int LinesWritten = 25;
} // namespace

Expected<ClientRecord> readClientRecord(const FileStore &files, const QString &path)
{
    const auto read = files.readLines(path);
    // A read failure keeps the store's detail and fault, but it is reported as RecordUnreadable
    // against this path.
    if (!read)
        return Error{Problem::RecordUnreadable, path, read.error().detail, read.error().fault};
    return clientRecordFromLines(*read);
}

ClientRecord clientRecordFromLines(const QStringList &lines)
{
    // Only lines 1 to 17 mean anything; the rest is ignored.
    const auto line = [&lines](int number) {
        // Lines past the end read as empty, so a short or empty file gives a mostly empty record
        // instead of failing.
        return number <= lines.size() ? lines.at(number - 1) : QString();
    };

    ClientRecord record;
    record.surname = line(1);
    record.firstName = line(2);
    record.birthDate = line(3);
    record.address1 = line(4);
    record.address2 = line(5);
    record.note1 = line(6);
    record.note2 = line(7);
    record.animal = !line(8).isEmpty();
    record.savedDate = line(9);
    record.letter = line(10);
    record.recordBaseName = line(11);
    record.exportSubdir = line(13);
    record.exportPrefix = line(14);
    record.resultsBaseName = line(15);
    record.phone = line(16);
    record.email = line(17);
    return record;
}

QStringList clientRecordLines(const ClientRecord &record)
{
    QStringList lines{
        record.surname,
        record.firstName,
        record.birthDate,
        record.address1,
        record.address2,
        record.note1,
        record.note2,
        record.animal ? QStringLiteral("A") : QString(),
        record.savedDate,
        record.letter,
        record.recordBaseName,
        QString(),
        record.exportSubdir,
        record.exportPrefix,
        record.resultsBaseName,
        record.phone,
        record.email,
    };
    // The 17 meaningful lines are padded with empty ones to the full length.
    while (lines.size() < LinesWritten)
        lines << QString();
    return lines;
}

Outcome writeClientRecord(FileStore &files, const QString &path, const ClientRecord &record)
{
    return files.replaceLines(path, clientRecordLines(record));
}

} // namespace orvex
