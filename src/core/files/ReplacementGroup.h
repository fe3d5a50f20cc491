// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace orvex {

class FileStore;
class PendingReplacement;

// Files that are replaced together, with one round of syncs to the disk instead of one per file.
// Each new content goes to its temporary beside its file when it is added, so that a full disk shows
// then; commit() puts every temporary on the disk at once and only then replaces the files, in the
// order they were added, so that a reader sees them change in that order. After a crash each file is
// old or new. Files that were added but not committed keep their old content.
class ReplacementGroup
{
public:
    explicit ReplacementGroup(FileStore &files);
    ReplacementGroup(const ReplacementGroup &) = delete;
    ReplacementGroup &operator=(const ReplacementGroup &) = delete;
    ~ReplacementGroup();

    // The bytes are written at once and need not outlive the call.
    Outcome add(const QString &path, const char *data, qint64 length);
    Outcome add(const QString &path, const QByteArray &bytes);

    // Replaces the files added since the last commit. On a failure nothing is replaced when it comes
    // before the first replacement, otherwise the files before the failing one are. Once replaced, the
    // files' folders are put on the disk; a failure there comes back with every file replaced.
    Outcome commit();

private:
    FileStore &m_files;
    std::vector<std::unique_ptr<PendingReplacement>> m_pending;
};

} // namespace orvex
