// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreComparison.h"

#include "PracticeFolders.h"
#include "PracticeRestore.h"
#include "core/clients/ClientRecordFile.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsRecord.h"

#include <QHash>
#include <QSet>

#include <array>
#include <optional>

namespace orvex {

namespace {

// Files with this extension are treated as results files.
const QString ResultsExtension = QStringLiteral(".scp");
// Files with this extension in the register directory are read as client records.
const QString RecordExtension = QStringLiteral(".txt");

// Where the backup's copy of a folder in use was unpacked; nullopt when the backup replaces none.
std::optional<QString> stagedOf(const QString &live, const RestorePlan &plan)
{
    // Matches the folder itself or a path below it, ignoring case: "C:\Data\Clients" under the
    // live "C:\Data" gives the staged folder plus "\Clients".
    for (const FolderSwitch &folder : plan.folders) {
        if (live.compare(folder.live, Qt::CaseInsensitive) == 0)
            return folder.staged;
        const QString within = folder.live + QLatin1Char('\\');
        if (live.startsWith(within, Qt::CaseInsensitive))
            return folder.staged + QLatin1Char('\\') + live.mid(within.size());
    }
    return std::nullopt;
}

// The date-times of the measurements a results file keeps; nullopt when it is no results file.
std::optional<QSet<double>> measurementTimes(const FileStore &files, const QString &path)
{
    // measurementsIn decides whether the file is a results file and how many measurements it
    // holds.
    const std::optional<int> count = PracticeCounts::measurementsIn(files, path);
    if (!count)
        return std::nullopt;
    // Room for the most slots a record has, zero-filled; only the first count values are read.
    std::array<double, ResultsRecord::Slots> dates{};
    if (!files.readRange(path, ResultsRecord::DatesOffset, reinterpret_cast<char *>(dates.data()),
                         qint64(*count) * qint64(sizeof(double)))
             .ok())
        return std::nullopt;
    // Measurements with equal date-times count once.
    return QSet<double>(dates.begin(), dates.begin() + *count);
}

// The client's name for each results file the register's records name, by the file's lower-case name.
QHash<QString, QString> namesByResults(const FileStore &files)
{
    // Keyed by the lower-cased results file name, so the lookup below ignores case.
    QHash<QString, QString> names;
    const QString registerDir = PracticeFolders::registerDir(files);
    for (const QString &name : files.fileNames(registerDir)) {
        if (!name.endsWith(RecordExtension, Qt::CaseInsensitive))
            continue;
        const Expected<ClientRecord> record = readClientRecord(files, registerDir + QLatin1Char('\\') + name);
        // Records without a results name are skipped; a later record naming the same results file
        // replaces the earlier one. The joined name is trimmed, so a missing first name leaves no
        // stray space.
        if (record && !record->resultsBaseName.isEmpty())
            names.insert((record->resultsBaseName + ResultsExtension).toLower(),
                         QStringList{record->firstName.trimmed(), record->surname.trimmed()}.join(QLatin1Char(' ')).trimmed());
    }
    return names;
}

} // namespace

RestoreComparison RestoreComparison::of(const FileStore &files, const RestorePlan &plan)
{
    RestoreComparison comparison;
    comparison.now = PracticeCounts::of(files, Dirs::ClientData);
    const std::optional<QString> stagedData = stagedOf(Dirs::ClientData, plan);
    QHash<QString, QString> names;
    bool namesRead = false;
    for (const QString &name : files.fileNames(Dirs::ClientData)) {
        if (!name.endsWith(ResultsExtension, Qt::CaseInsensitive))
            continue;
        const std::optional<QSet<double>> now = measurementTimes(files, Dirs::ClientData + QLatin1Char('\\') + name);
        if (!now)
            continue;
        const std::optional<QSet<double>> backedUp =
            stagedData ? measurementTimes(files, *stagedData + QLatin1Char('\\') + name) : std::nullopt;
        // The measurements in use whose date-time is not in the backup's copy, or all of them when
        // the backup has no readable copy: in use {1, 2, 3} against backed up {2, 3, 4} gives 1.
        const int missing = int((backedUp ? *now - *backedUp : *now).size());
        // Only fully covered files are left out; a file with no readable copy in the backup is
        // listed even when it keeps no measurements.
        if (backedUp && missing == 0)
            continue;
        // The register is read only once, and only when the first file has to be listed.
        if (!namesRead) {
            names = namesByResults(files);
            namesRead = true;
        }
        const QString client = names.value(name.toLower());
        // The file name stands in when no record names the client.
        comparison.notInBackup.append({client.isEmpty() ? name : client, missing});
    }
    return comparison;
}

} // namespace orvex
