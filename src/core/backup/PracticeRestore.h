// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArchiveCheck.h"
#include "Manifest.h"
#include "core/results/PracticeCounts.h"
#include "RestoreJournal.h"
#include "core/platform/Error.h"

#include <QList>
#include <QString>

#include <optional>

namespace orvex {

class Clock;
class FileStore;

// A restore unpacked beside the data and checked, waiting for the user's yes.
struct RestorePlan
{
    Manifest manifest;
    PracticeCounts counts; // of the unpacked data
    bool encrypted = false;
    QList<FolderSwitch> folders;
};

// Restores a practice from a backup archive in two steps. prepare() checks the archive
// (ArchiveCheck), unpacks every file into a new folder beside the one it replaces and checks each
// against the manifest's size and SHA-256; the data in use is untouched, and a refusal leaves
// nothing behind. commit() then switches the folders over (RestoreJournal), keeping the replaced
// data under a dated name; discard() drops the unpacked copy.
namespace PracticeRestore {

// Checks the archive as prepare() does, making nothing: for a location that is not there yet.
Expected<Manifest> verify(const FileStore &files, const QString &archivePath,
                          const std::optional<QString> &passphrase);

// An encrypted archive needs its passphrase: without it the refusal is PassphraseNeeded, with a
// wrong one WrongPassphrase, and nothing is changed. An archive without encryption needs none.
Expected<RestorePlan> prepare(FileStore &files, const Clock &clock, const QString &archivePath,
                              const std::optional<QString> &passphrase,
                              qint64 maxUnpackedBytes = ArchiveCheck::MaxUnpackedBytes);
// The same without a passphrase.
Expected<RestorePlan> prepare(FileStore &files, const Clock &clock, const QString &archivePath,
                              qint64 maxUnpackedBytes = ArchiveCheck::MaxUnpackedBytes);
Outcome commit(FileStore &files, const RestorePlan &plan);
Outcome discard(FileStore &files, const RestorePlan &plan);

} // namespace PracticeRestore

} // namespace orvex
