// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientLoading.h"

#include "core/clients/ClientNames.h"
#include "core/files/HandOverFiles.h"
#include "core/files/Settings.h"
#include "core/platform/Clock.h"
#include "core/platform/Waits.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "core/scan/ScanConstants.h"
#include "core/text/DateTimeValue.h"
#include "core/text/Rounding.h"

namespace orvex::ClientLoading {

namespace {

// Line numbers count from 1, so the results base name is at index 14 of the lines read.
constexpr int ResultsBaseLine = 15;
// Each attempt waits one short wait longer than the one before, so ten failed attempts cost
// 1+2+…+10 = 55 short waits on top of the publishing itself.
constexpr int ReadBackAttempts = 10;
// Year, month and day lead a results base name.
constexpr int BirthStemLength = 8;

} // namespace

// An empty name means the field was not given and passes here, while isSafeFileName on its own
// refuses it.
bool isUsableName(const QString &name)
{
    return name.isEmpty() || isSafeFileName(name);
}

int measuringSensitivity(int stored, bool animal)
{
    // A stored value outside the offered positions is clamped first, so the reduction always
    // starts from a valid position.
    const int position = qBound(LowestSensitivityPosition, stored, HighestSensitivityPosition);
    if (!animal)
        return position;
    // Example: stored 7 gives 28 / 5.0 = 5.6, rounded to 6. qMax keeps a low position from
    // dropping below the lowest one.
    return qMax(LowestSensitivityPosition, int(roundHalfEven(position * 4 / 5.0))); // four fifths
}

Outcome repairRecordFile(FileStore &files, Waits &waits, const QString &recordPath)
{
    // A missing record is success here: the load itself reports it as missing.
    if (!files.exists(recordPath))
        return Outcome::success();
    auto lines = files.readLines(recordPath);
    if (!lines)
        return Error{Problem::RecordUnreadable, recordPath, lines.error().detail, lines.error().fault};
    if (lines->size() < ResultsBaseLine)
        return Outcome::success();
    // The reference edits the line inside lines, so the whole file is written back with only that
    // line changed.
    QString &line = (*lines)[ResultsBaseLine - 1];
    const auto repaired = repairResultsBaseName(files, line);
    // nullopt means every number 1..255 for the stem is taken. The error carries the first eight
    // characters of the line.
    if (!repaired)
        return Error{Problem::NumbersExhausted, recordPath, line.left(BirthStemLength)};
    // A line without the marker comes back equal, so a normal load never rewrites the record file.
    if (*repaired == line)
        return Outcome::success();
    line = *repaired;
    if (const Outcome outcome = files.replaceLines(recordPath, *lines); !outcome.ok())
        return outcome;
    waits.shortWait();
    return Outcome::success();
}

bool publishResultsPath(Settings &settings, Waits &waits, const QString &resultsPath)
{
    for (int attempt = 1; attempt <= ReadBackAttempts; ++attempt) {
        HandOverFiles::publishLine(settings, waits, Setting::CurrentResults, resultsPath);
        const QString readBack = settings.line(Setting::CurrentResults);
        // The read-back happens before the waits. The waits still grow with the attempt: one after
        // the first try, ten after the last.
        for (int i = 0; i < attempt; ++i)
            waits.shortWait();
        if (readBack == resultsPath)
            return true;
    }
    return false;
}

Expected<ClientRecord> readRecord(const FileStore &files, const QString &recordPath)
{
    auto record = readClientRecord(files, recordPath);
    if (!record)
        return record;
    // Only these four names are checked, because they become file names. The other fields are free
    // text.
    for (const QString &name : {record->recordBaseName, record->exportSubdir, record->exportPrefix,
                                record->resultsBaseName}) {
        if (!isUsableName(name))
            return Error{Problem::RecordUnsafeName, recordPath, name};
    }
    return record;
}

Outcome createResultsFile(FileStore &files, Waits &waits, const Clock &clock, const QString &resultsPath,
                          ResultsRecord &record)
{
    // An existing file is kept, and record is left untouched.
    if (files.exists(resultsPath))
        return Outcome::success();
    // The record is emptied and dated before it is written, so the caller's record matches the new
    // file afterwards.
    record.makeEmpty(DateTimeValue::fromDateTime(clock.now()));
    if (const Outcome outcome = ResultsFile::write(files, resultsPath, record); !outcome.ok())
        return outcome;
    // A written file that never shows up counts as a failure, reported as FileNotVisible with no
    // detail.
    if (!HandOverFiles::waitUntilVisible(files, waits, resultsPath))
        return Error{Problem::FileNotVisible, resultsPath, QString()};
    return Outcome::success();
}

} // namespace orvex::ClientLoading
