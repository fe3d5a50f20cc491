// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QList>
#include <QString>

namespace orvex {

class FileStore;

// One folder a restore replaces (program paths): the folder in use, the restored copy beside it,
// and the dated name the replaced data is kept under.
struct FolderSwitch
{
    QString live;
    QString staged;
    QString kept;
};

// Makes the switch to restored data crash-safe. Before it unpacks, a restore records its staged
// folders (Staging); once they are complete and checked it records the switch (Switching), written
// atomically, and only then renames folder after folder. At the next start, before any data is used,
// finishInterrupted() completes a recorded switch, or removes the staging of a restore that never
// reached it: the old data or the new is in use, never a mixture.
namespace RestoreJournal {

// Beside the data directory, which a restore replaces.
inline const QString Path = QStringLiteral("C:\\orvex-restore.json");

enum class Phase { Staging, Switching };

Outcome record(FileStore &files, Phase phase, const QList<FolderSwitch> &folders);

// One rename of the switch; false when the switch is complete.
Expected<bool> step(FileStore &files, const QList<FolderSwitch> &folders);

// Records the switch and renames every folder. When a rename fails, the folders already switched
// are switched back and the old data stays in use.
Outcome switchOver(FileStore &files, const QList<FolderSwitch> &folders);

// Removes the staged folders and the journal.
Outcome abandon(FileStore &files, const QList<FolderSwitch> &folders);

Outcome finishInterrupted(FileStore &files);

} // namespace RestoreJournal

} // namespace orvex
