// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedFiles.h"

#include "FileStore.h"

namespace orvex {

// Takes the snapshot now. A missing file is kept as nullopt and a readable one with its bytes. A
// file that exists but fails to read is left out, so restore never touches it.
SavedFiles::SavedFiles(FileStore &files, const QStringList &paths)
    : m_files(files)
{
    for (const QString &path : paths) {
        if (!m_files.exists(path)) {
            m_saved.append({path, std::nullopt});
        } else if (const Expected<QByteArray> bytes = m_files.read(path)) {
            m_saved.append({path, *bytes});
        }
    }
}

void SavedFiles::restore()
{
    // Deletions first: they give back the room the rewrites may need.
    for (const Saved &saved : std::as_const(m_saved)) {
        if (!saved.bytes)
            (void)m_files.erase(saved.path);
    }
    for (const Saved &saved : std::as_const(m_saved)) {
        if (!saved.bytes)
            continue;
        const Expected<QByteArray> now = m_files.read(saved.path);
        // Rewrites only when the content differs from the snapshot, or cannot be read now, so a
        // file the failed step left alone is not replaced again.
        if (!now || *now != *saved.bytes)
            (void)m_files.replace(saved.path, *saved.bytes);
    }
}

} // namespace orvex
