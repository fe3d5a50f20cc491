// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreJournal.h"

#include "core/files/DriveMap.h"
#include "core/files/FileStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace orvex::RestoreJournal {

namespace {

const QString StagingName = QStringLiteral("staging");
const QString SwitchingName = QStringLiteral("switching");

struct Recorded
{
    Phase phase;
    QList<FolderSwitch> folders;
};

std::optional<Recorded> read(const FileStore &files)
{
    const Expected<QByteArray> bytes = files.read(Path);
    if (!bytes)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
    const QString phase = root.value(QStringLiteral("phase")).toString();
    if (phase != StagingName && phase != SwitchingName)
        return std::nullopt;
    Recorded recorded{phase == StagingName ? Phase::Staging : Phase::Switching, {}};
    for (const QJsonValue &value : root.value(QStringLiteral("folders")).toArray()) {
        const QJsonObject object = value.toObject();
        const FolderSwitch folder{object.value(QStringLiteral("live")).toString(),
                                  object.value(QStringLiteral("staged")).toString(),
                                  object.value(QStringLiteral("kept")).toString()};
        // Only folders on the drives: the journal never names anything else.
        if (!DriveMap::isDrivePath(folder.live) || !DriveMap::isDrivePath(folder.staged)
            || !DriveMap::isDrivePath(folder.kept))
            return std::nullopt;
        recorded.folders << folder;
    }
    return recorded;
}

// Undoes the renames of a switch that failed: each folder holds its old data again.
Outcome switchBack(FileStore &files, const QList<FolderSwitch> &folders)
{
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        if (!files.exists(it->staged) && files.exists(it->live)) {
            if (const Outcome outcome = files.rename(it->live, it->staged); !outcome.ok())
                return outcome;
        }
        if (files.exists(it->kept) && !files.exists(it->live)) {
            if (const Outcome outcome = files.rename(it->kept, it->live); !outcome.ok())
                return outcome;
        }
    }
    return Outcome::success();
}

// After a switch back: the staged copies go. The journal says staging again first, so that a clean-up
// cut short by a failure or a crash is finished at the next start instead of switching to what is
// left of the copies; on a disk too full even for that, the journal goes.
void dropStaging(FileStore &files, const QList<FolderSwitch> &folders)
{
    if (!record(files, Phase::Staging, folders).ok() && !files.erase(Path).ok())
        return; // the copies stay whole, and the next start completes the switch to them
    (void)abandon(files, folders); // should this fail, the leftovers are cleared later
}

} // namespace

Outcome record(FileStore &files, Phase phase, const QList<FolderSwitch> &folders)
{
    QJsonArray array;
    for (const FolderSwitch &folder : folders) {
        array.append(QJsonObject{{QStringLiteral("live"), folder.live},
                                 {QStringLiteral("staged"), folder.staged},
                                 {QStringLiteral("kept"), folder.kept}});
    }
    const QJsonObject root{{QStringLiteral("phase"), phase == Phase::Staging ? StagingName : SwitchingName},
                           {QStringLiteral("folders"), array}};
    return files.replace(Path, QJsonDocument(root).toJson());
}

Expected<bool> step(FileStore &files, const QList<FolderSwitch> &folders)
{
    for (const FolderSwitch &folder : folders) {
        if (!files.exists(folder.staged))
            continue;
        // The replaced data first moves aside, then the restored data takes its name.
        const Outcome renamed = files.exists(folder.live) ? files.rename(folder.live, folder.kept)
                                                          : files.rename(folder.staged, folder.live);
        if (!renamed.ok())
            return renamed.error();
        return true;
    }
    return false;
}

Outcome switchOver(FileStore &files, const QList<FolderSwitch> &folders)
{
    if (const Outcome outcome = record(files, Phase::Switching, folders); !outcome.ok())
        return Error{Problem::RestoreSwitchFailed, outcome.error().path, outcome.error().detail};
    for (;;) {
        const Expected<bool> stepped = step(files, folders);
        if (!stepped.ok()) {
            // Back to the old data; should that fail too, the next start completes the switch.
            if (switchBack(files, folders).ok())
                dropStaging(files, folders);
            return Error{Problem::RestoreSwitchFailed, stepped.error().path, stepped.error().detail};
        }
        if (!*stepped)
            break;
    }
    return files.erase(Path);
}

Outcome abandon(FileStore &files, const QList<FolderSwitch> &folders)
{
    for (const FolderSwitch &folder : folders) {
        if (const Outcome outcome = files.removeTree(folder.staged); !outcome.ok())
            return outcome;
    }
    return files.erase(Path);
}

Outcome finishInterrupted(FileStore &files)
{
    if (!files.exists(Path))
        return Outcome::success();
    const std::optional<Recorded> recorded = read(files);
    if (!recorded) // written atomically, so never half a journal: not ours to act on
        return Error{Problem::FileUnreadable, Path, QString()};
    if (recorded->phase == Phase::Staging)
        return abandon(files, recorded->folders);
    for (;;) {
        const Expected<bool> stepped = step(files, recorded->folders);
        if (!stepped.ok())
            return Error{Problem::RestoreSwitchFailed, stepped.error().path, stepped.error().detail};
        if (!*stepped)
            break;
    }
    return files.erase(Path);
}

} // namespace orvex::RestoreJournal
