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
            if (Outcome failed = files.rename(it->live, it->staged))
                return failed;
        }
        if (files.exists(it->kept) && !files.exists(it->live)) {
            if (Outcome failed = files.rename(it->kept, it->live))
                return failed;
        }
    }
    return {};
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
        const Outcome failed = files.exists(folder.live) ? files.rename(folder.live, folder.kept)
                                                         : files.rename(folder.staged, folder.live);
        if (failed)
            return *failed;
        return true;
    }
    return false;
}

Outcome switchOver(FileStore &files, const QList<FolderSwitch> &folders)
{
    if (Outcome failed = record(files, Phase::Switching, folders))
        return Error{Problem::RestoreSwitchFailed, failed->path, failed->detail};
    for (;;) {
        const Expected<bool> stepped = step(files, folders);
        if (!stepped) {
            // Back to the old data; should that fail too, the next start completes the switch.
            if (!switchBack(files, folders))
                abandon(files, folders);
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
        if (Outcome failed = files.removeTree(folder.staged))
            return failed;
    }
    return files.erase(Path);
}

Outcome finishInterrupted(FileStore &files)
{
    if (!files.exists(Path))
        return {};
    const std::optional<Recorded> recorded = read(files);
    if (!recorded) // written atomically, so never half a journal: not ours to act on
        return Error{Problem::FileUnreadable, Path, QString()};
    if (recorded->phase == Phase::Staging)
        return abandon(files, recorded->folders);
    for (;;) {
        const Expected<bool> stepped = step(files, recorded->folders);
        if (!stepped)
            return Error{Problem::RestoreSwitchFailed, stepped.error().path, stepped.error().detail};
        if (!*stepped)
            break;
    }
    return files.erase(Path);
}

} // namespace orvex::RestoreJournal
