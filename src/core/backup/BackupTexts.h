// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class FileStore;
struct Manifest;
struct RestorePlan;

// What the backup commands tell the user, in the window and on the command line alike.
namespace BackupTexts {

// What was backed up, and, when the archive is not encrypted, that it is not.
QString backupDone(const QString &archivePath, const Manifest &manifest, bool encrypted, int language);

// What the backup holds, the folders it replaces and where the replaced data is kept, one item a line.
QString restoreSummary(const FileStore &files, const RestorePlan &plan, int language);

} // namespace BackupTexts

} // namespace orvex
