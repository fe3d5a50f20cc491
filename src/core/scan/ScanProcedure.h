// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"
#include "core/procedures/ProcedureObserver.h"
#include "core/procedures/ProcedureServices.h"

#include <QString>

namespace orvex {

class ResultsRecord;

// What the main window shows while a scan runs.
class ScanObserver : public virtual ProcedureObserver
{
public:
    // A measurement is about to be made: clear the lists, their count edits, the measurement caption
    // and the total minutes.
    virtual void clearDisplay() = 0;
};

// The current client as the scan needs it.
struct ScanRequest
{
    QString resultsBaseName; // results base name: the client's identity in the repeat rules
    QString resultsPath;     // results file path; empty: none, nothing is read or stored
    int sensitivity = 50;    // sensitivity position (sensitivityBar)
};

enum class ScanOutcome {
    Stored,    // a new measurement is in slot 1 of the record and the file
    NotStored, // "Error Read 3" or "No Address DatKlCest 3" was noticed; the scan ends as usual
    Refused,   // the client was scanned moments ago; nothing stored
};

// The scan of the Scan button, from the repeat rules to storing the measurement and deleting the
// export hand-over of the previous one. The window disables its commands before and does the
// closing message, list refresh and buttons after.
class ScanProcedure
{
public:
    ScanProcedure(const ProcedureServices &services, ScanObserver &observer);

    // resultsRecord is the current client's record. Stored: it holds what was written. Without a
    // results path it is made empty and holds the new measurement, which is shown but not stored.
    // Otherwise it holds the file as read when the file could be read, and is unchanged when not.
    // An error: a file was damaged or could not be written, and the scan stopped.
    Expected<ScanOutcome> run(const ScanRequest &request, ResultsRecord &resultsRecord);

private:
    void trace(bool on, const QString &text) const;

    ProcedureServices m_services;
    ScanObserver &m_observer;
};

} // namespace orvex
