// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PathogenFile.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvex::PathogenLookup {

// One output entry of the shown measurement.
struct Entry
{
    double hz = 0;
    double percent = 0;
};

class EntryIndex;

// The lines of a lookup, kept as the pathogens each line names: the text of a line is made only when
// it is asked for, so a long result costs only the lines that are shown.
class Matches
{
public:
    Matches() = default;

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QString line(qsizetype at) const;
    QStringList lines() const;

    // By entry: each entry's heading, then the names of the pathogens it meets, in file order, "; "
    // after each, a line closed once it grows past 150 characters.
    static Matches byEntry(const QList<Entry> &entries, const EntryIndex &index,
                           std::shared_ptr<const PathogenFile::List> list);
    // By pathogen: one line for each pathogen that any entry meets, in file order.
    static Matches byPathogen(const EntryIndex &index, std::shared_ptr<const PathogenFile::List> list);

private:
    enum class Kind : quint8 { Heading, Names, Pathogen };
    // Heading: the entry. Names: the entry's pathogens [at, end). Pathogen: `at` is the pathogen.
    struct Line
    {
        Kind kind;
        int entry;
        int at;
        int end;
    };

    QList<Entry> m_entries;
    std::vector<std::vector<int>> m_pathogensOfEntry; // in file order
    std::vector<Line> m_lines;
    std::shared_ptr<const PathogenFile::List> m_list;
};

} // namespace orvex::PathogenLookup
