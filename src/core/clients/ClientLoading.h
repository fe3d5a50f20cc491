// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clients/ClientRecordFile.h"
#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class Clock;
class FileStore;
class Settings;
class ResultsRecord;
class Waits;

// The file steps of making a client current: the repair of a marked results base name, the
// hand-over files for the companion programs, reading the record file safely and creating the
// results file of a new client. The main window runs them in order and shows what they report.
namespace ClientLoading {

// A record whose results base name (line 15) carries the "ErrorSoubAdrdat" marker gets the next free
// number and is rewritten whole. A missing record file is left to the load.
Outcome repairRecordFile(FileStore &files, Waits &waits, const QString &recordPath);

// Writes the results path into "DatKlCest.txt" and reads it back, up to ten times with growing waits,
// until the companion programs will see the same path. True when the read-back matched.
bool publishResultsPath(Settings &settings, Waits &waits, const QString &resultsPath);

// The record file, with the names of lines 11 and 13 to 15 checked: they become file names, so one
// that could reach outside its directory is refused.
Expected<ClientRecord> readRecord(const FileStore &files, const QString &recordPath);

// An empty results file for a client that has none yet: the record is made empty (dated now) and
// written. An existing file is left untouched.
Outcome createResultsFile(FileStore &files, Waits &waits, const Clock &clock, const QString &resultsPath,
                          ResultsRecord &record);

// The sensitivity position a client is measured with: the stored one within the positions offered,
// for an animal four fifths of it (never below the lowest position).
int measuringSensitivity(int stored, bool animal);

// True when a name read from a record file may be used as a file name (empty means not given).
bool isUsableName(const QString &name);

} // namespace ClientLoading

} // namespace orvex
