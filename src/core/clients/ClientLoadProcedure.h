// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"
#include "core/procedures/ProcedureObserver.h"
#include "core/procedures/ProcedureServices.h"

#include <QString>

namespace orvex {

class CurrentClient;
struct ClientRecord;

// What the main window shows while a client is loaded.
class ClientLoadObserver : public virtual ProcedureObserver
{
public:
    // The step label is hidden again after step().
    virtual void stepDone() = 0;
    // A step that runs while the step label is hidden: its name is left there unseen.
    virtual void quietStep(const QString &name) = 0;
    // A failure to show; the load goes on where it can.
    virtual void problem(const Error &error) = 0;
    // The chosen record file does not exist (any more): there is no current client now.
    virtual void recordMissing() = 0;
    // A record is about to be read: the settings go to the controls and the display of the client
    // before is cleared.
    virtual void loadStarts() = 0;
    // The record passed the checks: its fields to show.
    virtual void showRecord(const ClientRecord &record) = 0;
    // The sensitivity position the client is measured with, and whether it is an animal.
    virtual void showSensitivity(int position, bool animal) = 0;
    // The current client's results record holds measurements: the lists to fill from it.
    virtual void showMeasurements() = 0;
};

// How a load ended.
enum class [[nodiscard]] ClientLoadOutcome {
    NothingToLoad, // no record chosen: nothing changed but the hand-over files
    Scannable,     // the client is current and can be scanned
    NotScannable,  // the record or its results file failed: reported, no scan
};

// Makes the chosen record the current client: repairs a marked results file name, publishes the
// hand-over files for the companion programs, reads and checks the record, adopts it, opens its
// results file (creating an empty one for a new client) and chooses the sensitivity, lowered for
// an animal. The client's results record shows the newest measurement afterwards.
class ClientLoadProcedure
{
public:
    ClientLoadProcedure(const ProcedureServices &services, CurrentClient &client, ClientLoadObserver &observer);

    // Loads the record that client.recordPath() names.
    ClientLoadOutcome run();
    // The current client's results file into its results record, created empty when missing, the
    // newest measurement selected and written back. False when the client cannot be scanned.
    bool openResults();

private:
    void publishChosenRecord();
    void forgetCurrentRecord();
    void chooseSensitivity();
    bool createMissingResultsFile();
    ClientLoadOutcome finish(bool scannable);

    ProcedureServices m_services;
    CurrentClient &m_client;
    ClientLoadObserver &m_observer;
};

} // namespace orvex
