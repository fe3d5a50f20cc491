// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultsRecord.h"
#include "core/platform/Error.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace orvex {

class FileStore;
class ReplacementGroup;

// The client's results file: one ResultsRecord, read and written whole.
namespace ResultsFile {

// "C:\DuzIdUzu9\ClientDatFull\" + results base name + ".scp".
QString pathFor(const QString &resultsBaseName);

enum class Found { Read, Missing };

// Reads the first record of the file. The record changes only when Read: when Missing or on an
// error it keeps what it held, and a damaged or unreadable file must not be written over, since
// it may still hold the client's measurements.
Expected<Found> read(const FileStore &files, const QString &path, ResultsRecord &record);
// The same for the file's bytes already in memory (path only names the file in an error).
Expected<Found> read(QByteArrayView bytes, const QString &path, ResultsRecord &record);

// Replaces the file with the record, atomically.
Outcome write(FileStore &files, const QString &path, const ResultsRecord &record);
// Adds the record to files that are replaced together.
Outcome write(ReplacementGroup &group, const QString &path, const ResultsRecord &record);

// The date-time of the newest measurement (slot 1), read without the rest of the file: 0 when the
// client has no measurement, nullopt when the file is missing or too short.
std::optional<double> newestMeasurement(const FileStore &files, const QString &path);

} // namespace ResultsFile

} // namespace orvex
