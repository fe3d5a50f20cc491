// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Manifest.h"
#include "core/platform/Error.h"

#include <QDate>
#include <QString>

#include <optional>

namespace orvex {

class Clock;
class FileStore;

// Writes one zip archive of the whole practice (see PracticeFolders) with its manifest. Each file is
// read once: the bytes that go into the archive are the bytes whose size and SHA-256 the manifest
// gives, and a file that changes meanwhile fails the backup. The archive appears whole or not at all.
namespace PracticeBackup {

// "orvex-practice-YYYY-MM-DD.zip"
QString defaultFileName(const QDate &day);

// Writes the archive (program or native path) and records the backup's date for the reminder. With a
// passphrase every entry, the manifest too, is encrypted with AES-256 as the zip format defines it;
// without one (the user's explicit choice) none is. A new archive is readable by its owner alone.
Expected<Manifest> write(FileStore &files, const Clock &clock, const QString &archivePath,
                         const std::optional<QString> &passphrase);

} // namespace PracticeBackup

} // namespace orvex
