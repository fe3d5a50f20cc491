// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QDate>

#include <optional>

namespace orvex {

class FileStore;

// The reminder at start when the practice has not been backed up for a number of days (a setting,
// 0 for never), or when its last backup was not encrypted. The date of the last backup and whether
// it was encrypted are kept in the data directory, so that they travel with the practice they speak
// of: each drive root has its own, and a restore brings the backup's.
namespace BackupReminder {

enum class Encryption { Encrypted, Unencrypted };

Outcome recordBackup(FileStore &files, const QDate &day, Encryption encryption);

struct LastBackup
{
    QDate day;
    // A record of a version that wrote no encryption speaks of a backup that had none.
    Encryption encryption = Encryption::Unencrypted;
};
std::optional<LastBackup> lastBackup(const FileStore &files);

struct Due
{
    std::optional<int> daysSince; // none: the practice was never backed up
    bool overdue = false;         // the last backup is at least the set number of days old
    std::optional<QDate> unencrypted; // the day of the last backup, when it was not encrypted
};

// Whether to remind today: the last backup is at least the set number of days old or was not
// encrypted, or there was none although the practice holds clients.
std::optional<Due> due(FileStore &files, const QDate &today);

} // namespace BackupReminder

} // namespace orvex
