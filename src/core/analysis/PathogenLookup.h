// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PathogenMatches.h"
#include "core/files/FileStore.h"
#include "core/platform/Error.h"

#include <QList>
#include <QStringList>

namespace orvex::PathogenLookup {

// How the matches are listed: the item of the switch pathogenGroupingSlider.
enum class Grouping { ByEntry = 1, ByPathogen = 2 };

// The lines of the result list, and what went wrong: a malformed line (detail: the number of the
// first one; the others are skipped as well and the rest is listed) or an unreadable file.
struct Result
{
    QStringList lines;
    std::optional<Error> problem;
};

// The lines as a lookup finds them, and what went wrong (as for Result).
struct Found
{
    Matches matches;
    std::optional<Error> problem;
};

// Matches the entries against the pathogen list "C:\DuzIdUzu9\DBZ_Ptg.txt", read afresh on every
// run. By entry: each entry's heading, then the names of the pathogens it meets, in file order,
// "; " after each, a line once it grows past 150 characters. By pathogen: one line for each
// pathogen that any entry meets. Without the file the list holds only the headings, or nothing.
// Without entries there is nothing to look up: no lines, and the file is not read.
Found lookUp(const FileStore &files, const QList<Entry> &entries, Grouping grouping);
// The same on the bytes of a pathogen list already in memory.
Found lookUp(const QByteArray &listBytes, const QList<Entry> &entries, Grouping grouping);

// The same with the text of every line made at once.
Result run(const FileStore &files, const QList<Entry> &entries, Grouping grouping);

} // namespace orvex::PathogenLookup
