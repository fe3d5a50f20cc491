// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClientNames.h"
#include "ClientRecordFile.h"
#include "core/platform/Error.h"

#include <QString>
#include <optional>

namespace orvex {

class FileStore;
class Waits;

// The save of the record window: from what the form holds, decide what is written under which
// name, then write it so that the old record is given up only once the new one is in place.
namespace RecordSave {

// The form's fields as typed.
struct Form
{
    ClientIdentity identity;
    QString address1, address2, note1, note2, phone, email;
};

// The client as loaded into the form (edit mode): its identity then and the names of its files.
struct Loaded
{
    ClientIdentity snapshot;
    QString loadedRecordBaseName; // record base name as loaded (line 11)
    QString exportSubdir;         // line 13
    QString exportPrefix;         // line 14
    QString resultsBaseName;      // line 15: the results base name, which never changes
};

struct Request
{
    Form form;
    std::optional<Loaded> loaded; // set in edit mode
    bool asciiMode = false;       // names folded to 7-bit ASCII
    bool animal = false;          // the animal-mode marker is present
    QString savedDate;            // line 9
    QString registerDir;          // registerDirectory, ends with a backslash
};

struct Plan
{
    std::optional<Error> refusal; // set: nothing is written or made current, for this reason
    bool identityChanged = false; // an identity field differs from the snapshot
    QString recordBaseName;       // record base name of the client that becomes current
    QString recordPath;           // register directory + recordBaseName + ".txt"
    // What to write; none when a new client's record of that name exists already (it becomes current).
    std::optional<ClientRecord> record;
    QString obsoletePath; // the record as loaded, given up after a rename
};

// Decides the save; only tests which files exist.
Plan plan(const FileStore &files, const Request &request);

// Writes the record, waits until it is visible, and only then removes the record it replaces.
// Any error but OldRecordKept means the record is not (completely) written and must not become
// current; OldRecordKept accompanies a save.
Outcome carryOut(FileStore &files, Waits &waits, const Plan &plan);

// True when the outcome of carryOut leaves the new record in place.
bool saved(const Outcome &outcome);

} // namespace RecordSave

} // namespace orvex
