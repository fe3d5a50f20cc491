// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QDate>

#include <optional>

namespace orvex {

class FileStore;

// The reminder at start when the practice has not been backed up for a number of days (a setting,
// 0 for never). The date of the last backup is kept in the data directory, so that it travels with
// the practice it speaks of: each drive root has its own, and a restore brings the backup's date.
namespace BackupReminder {

Outcome recordBackup(FileStore &files, const QDate &day);
std::optional<QDate> lastBackup(const FileStore &files);

struct Due
{
    std::optional<int> daysSince; // none: the practice was never backed up
};

// Whether to remind today: the last backup is at least the set number of days old, or there was
// none although the practice holds clients.
std::optional<Due> due(FileStore &files, const QDate &today);

} // namespace BackupReminder

} // namespace orvex
