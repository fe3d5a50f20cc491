#pragma once

#include "ResultsRecord.h"

#include <QString>

#include <optional>

namespace orvex {

class FileStore;

// The client's results file: one VysledkyklientSc, read and written whole.
namespace ResultsFile {

// "C:\DuzIdUzu9\ClientDatFull\" + results base name + ".scp".
QString pathFor(const QString &resultsBaseName);

struct ReadResult
{
    enum Status { Ok, Missing, Damaged };
    Status status = Ok;
    QString message; // Damaged: what is wrong, naming the file
};

// Reads the first record of the file. The record changes only on Ok: on Missing or Damaged it keeps
// what it held, and a Damaged file must not be written over, since it may still hold the client's
// measurements.
ReadResult read(const FileStore &files, const QString &path, VysledkyklientSc &record);

// Replaces the file with the record, atomically. False when it could not be written (files.lastError()).
bool write(const FileStore &files, const QString &path, const VysledkyklientSc &record);

// The date-time of the newest measurement (slot 1), read without the rest of the file: 0 when the
// client has no measurement, nullopt when the file is missing or too short.
std::optional<double> newestMeasurement(const FileStore &files, const QString &path);

} // namespace ResultsFile

} // namespace orvex
