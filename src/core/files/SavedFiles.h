// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace orvex {

class FileStore;

// A few small files as they are now, to put back when a step that changes several of them fails
// half-way, so that the failed step leaves them as they were.
class SavedFiles
{
public:
    SavedFiles(FileStore &files, const QStringList &paths);

    // Deletes those that did not exist and rewrites the others, as far as the system allows: the
    // failure that led here is what the user is told. A file that could not be read is left alone.
    void restore();

private:
    struct Saved
    {
        QString path;
        std::optional<QByteArray> bytes; // nullopt: the file did not exist
    };

    FileStore &m_files;
    QList<Saved> m_saved;
};

} // namespace orvex
