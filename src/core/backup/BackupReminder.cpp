// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupReminder.h"

#include "core/results/PracticeCounts.h"
#include "core/files/Settings.h"

namespace orvex::BackupReminder {

namespace {

// The second line of the record: whether the backup was encrypted.
const QString EncryptedMark = QStringLiteral("encrypted");
// Only EncryptedMark is compared when the record is read, so this mark, any other second line, or
// no second line all read as unencrypted.
const QString UnencryptedMark = QStringLiteral("unencrypted");

} // namespace

// Replaces the record with two lines: the day in ISO form, then the encryption mark that
// lastBackup reads back.
Outcome recordBackup(FileStore &files, const QDate &day, Encryption encryption)
{
    return files.replaceLines(Setting::LastBackup.path,
                              {day.toString(Qt::ISODate),
                               encryption == Encryption::Encrypted ? EncryptedMark : UnencryptedMark});
}

// Gives nullopt when the record cannot be read, is empty, or its trimmed first line is no valid
// ISO date.
std::optional<LastBackup> lastBackup(const FileStore &files)
{
    const Expected<QStringList> lines = files.readLines(Setting::LastBackup.path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(lines->first().trimmed(), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    const bool encrypted = lines->size() > 1 && lines->at(1).trimmed() == EncryptedMark;
    return LastBackup{day, encrypted ? Encryption::Encrypted : Encryption::Unencrypted};
}

std::optional<Due> due(FileStore &files, const QDate &today)
{
    // A setting of 0 turns off every reminder, including the warning about an unencrypted backup.
    const int days = Settings(files).byte(Setting::BackupReminderDays);
    if (days == 0)
        return std::nullopt;
    const std::optional<LastBackup> last = lastBackup(files);
    // With no record, a reminder comes only if the client data folder counts at least one client;
    // Due{} leaves daysSince empty to mean never backed up.
    if (!last)
        return PracticeCounts::of(files, Dirs::ClientData).clients > 0 ? std::optional<Due>(Due{}) : std::nullopt;
    // With the setting at 7 and a last backup 10 days ago, daysSince is 10 and overdue is true.
    // With the setting at 14 and the backup encrypted, nothing is due. An unencrypted backup gives
    // a reminder at any age.
    const Due reminder{int(last->day.daysTo(today)), last->day.daysTo(today) >= days,
                       last->encryption == Encryption::Unencrypted ? std::optional<QDate>(last->day) : std::nullopt};
    return reminder.overdue || reminder.unencrypted ? std::optional<Due>(reminder) : std::nullopt;
}

} // namespace orvex::BackupReminder
