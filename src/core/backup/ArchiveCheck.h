// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Manifest.h"
#include "core/platform/Error.h"

#include <zip.h>

#include <QList>
#include <QString>

namespace orvex {

// The checks an archive passes before a restore unpacks anything: every entry a plain file or
// folder with a relative name inside the practice's folders, no more than the limit unpacked, a
// manifest of this or an older version that lists exactly the entries, with their sizes; entries
// encrypted all alike or not at all. An encrypted archive is read with the passphrase the archive
// was given as its default; without one, or with a wrong one, the manifest cannot be read.
namespace ArchiveCheck {

// The most a restore unpacks: more than 6,000 clients' full results files, far beyond a practice.
inline constexpr qint64 MaxUnpackedBytes = qint64(16) << 30;

struct Entry
{
    zip_uint64_t index = 0;
    QString name;
    qint64 size = 0;
    QByteArray sha256; // from the manifest; empty for a folder
};

struct Checked
{
    Manifest manifest;
    QList<Entry> dirs;
    QList<Entry> files;
    qint64 unpackedBytes = 0;
    bool encrypted = false; // every entry with AES-256
};

Expected<Checked> check(zip_t *archive, const QString &archivePath, qint64 maxUnpackedBytes);

} // namespace ArchiveCheck

} // namespace orvex
