// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathogenLookup.h"

#include "PathogenEntryIndex.h"
#include "PathogenFile.h"
#include "core/files/SettingFiles.h"

#include <memory>
#include <utility>

namespace orvex::PathogenLookup {

// Whether the list file is missing or unreadable, the lookup still runs, on empty bytes, so the
// by-entry result keeps every entry's heading.
Found lookUp(const FileStore &files, const QList<Entry> &entries, Grouping grouping)
{
    // Returns before the file is touched, so no entries means no read and no problem.
    if (entries.isEmpty())
        return {};

    const QString &path = Setting::PathogenList.path;
    // A missing file is no problem: empty bytes give headings only by entry and nothing by
    // pathogen.
    if (!files.exists(path))
        return lookUp(QByteArray(), entries, grouping);
    Expected<QByteArray> read = files.read(path);
    if (read)
        return lookUp(*read, entries, grouping);
    // An unreadable file yields the same result as a missing one, with the read error as its
    // problem.
    Found unread = lookUp(QByteArray(), entries, grouping);
    unread.problem = read.error();
    return unread;
}

Found lookUp(const QByteArray &listBytes, const QList<Entry> &entries, Grouping grouping)
{
    Found result;
    if (entries.isEmpty())
        return result;

    // Shared and const, so the returned Matches can keep the list and make line texts from it long
    // after this call.
    auto list = std::make_shared<const PathogenFile::List>(listBytes);
    // A malformed line is reported by its number, but the lookup still runs on the lines that
    // parsed.
    if (list->firstMalformedLine() > 0) {
        result.problem = Error{Problem::PathogenLineMalformed, Setting::PathogenList.path,
                               QString::number(list->firstMalformedLine())};
    }

    // Built once over all entries and asked once for each pathogen's window.
    const EntryIndex index(entries);
    result.matches = grouping == Grouping::ByPathogen
        ? Matches::byPathogen(index, std::move(list))
        : Matches::byEntry(entries, index, std::move(list));
    return result;
}

Result run(const FileStore &files, const QList<Entry> &entries, Grouping grouping)
{
    Found found = lookUp(files, entries, grouping);
    // Every line's text is made here, not only those that are shown.
    return {found.matches.lines(), std::move(found.problem)};
}

} // namespace orvex::PathogenLookup
