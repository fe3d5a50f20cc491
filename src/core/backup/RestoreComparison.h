// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/results/PracticeCounts.h"

#include <QList>
#include <QString>

namespace orvex {

class FileStore;
struct RestorePlan;

// The data in use set against a backup unpacked for a restore, so that nothing made after the
// backup leaves use unnoticed: the restore keeps it in the dated folder only.
struct RestoreComparison
{
    // A client with measurements (or with none, when the client is new) that the backup lacks.
    struct Client
    {
        QString name; // "First name Surname" from the register; the results file's name without a record
        int measurements = 0;
    };

    PracticeCounts now;
    QList<Client> notInBackup; // in the order of the results files' names

    static RestoreComparison of(const FileStore &files, const RestorePlan &plan);
};

} // namespace orvex
