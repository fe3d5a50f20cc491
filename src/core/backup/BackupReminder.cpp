// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupReminder.h"

#include "core/results/PracticeCounts.h"
#include "core/files/Settings.h"

namespace orvex::BackupReminder {

Outcome recordBackup(FileStore &files, const QDate &day)
{
    return files.replaceLines(Setting::LastBackup.path, {day.toString(Qt::ISODate)});
}

std::optional<QDate> lastBackup(const FileStore &files)
{
    const Expected<QStringList> lines = files.readLines(Setting::LastBackup.path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(lines->first().trimmed(), Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

std::optional<Due> due(FileStore &files, const QDate &today)
{
    const int days = Settings(files).byte(Setting::BackupReminderDays);
    if (days == 0)
        return std::nullopt;
    const std::optional<QDate> last = lastBackup(files);
    if (!last)
        return PracticeCounts::of(files, Dirs::ClientData).clients > 0 ? std::optional<Due>(Due{}) : std::nullopt;
    const qint64 since = last->daysTo(today);
    return since >= days ? std::optional<Due>(Due{int(since)}) : std::nullopt;
}

} // namespace orvex::BackupReminder
