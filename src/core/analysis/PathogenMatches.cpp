// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathogenMatches.h"

#include "PathogenEntryIndex.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <utility>

namespace orvex::PathogenLookup {

namespace {

using PathogenFile::Pathogen;

// An entry at or above this many hertz is headed in kilohertz: 120000 Hz is written from 120 with
// no decimals.
constexpr double KiloHertz = 1000;
constexpr qsizetype NamesLineLength = 150; // a names line is closed once it is longer
constexpr QStringView NameEnd = u"; ";
constexpr QStringView HertzUnit = u" Hz   ";
constexpr QStringView RangeDash = u"\t - \t";
constexpr QStringView SingleIndent = u"           \t\t"; // 11 blanks and two tabs

// " 7.83   Hz        85 %", "      1   kHz      85 %"
QString heading(const Entry &entry)
{
    const QString strength = QString::number(wholePart(entry.percent)) + QStringLiteral(" %");
    // Below 1 kHz the frequency keeps two decimals and a leading blank, and the unit text that
    // follows is wider.
    if (entry.hz < KiloHertz) {
        return QLatin1Char(' ') + TextHelpers::padForLists(formatFixed(entry.hz, 2)) + QStringLiteral("   Hz        ")
            + strength;
    }
    return TextHelpers::padForLists(formatFixed(entry.hz / KiloHertz, 0)) + QStringLiteral("   kHz      ") + strength;
}

QString pathogenLine(const PathogenFile::List &list, const Pathogen &pathogen)
{
    QString line;
    // Each appended piece lies within the line's own units, so this reservation covers the fixed
    // parts and every piece.
    line.reserve(SingleIndent.size() + RangeDash.size() + HertzUnit.size() + pathogen.end);
    // "700jjjmezerajjj800;name" becomes "700\t - \t800 Hz   name"; a single line puts the indent
    // before its frequency instead.
    if (pathogen.range()) {
        list.appendText(line, pathogen.lowText());
        line.append(RangeDash);
        list.appendText(line, pathogen.highText());
    } else {
        line.append(SingleIndent);
        list.appendText(line, pathogen.lowText());
    }
    line.append(HertzUnit);
    list.appendText(line, pathogen.name());
    return line;
}

} // namespace

// Each entry keeps the indices of the pathogens it meets, and the lines only record ranges of
// these indices, not text.
Matches Matches::byEntry(const QList<Entry> &entries, const EntryIndex &index,
                         std::shared_ptr<const PathogenFile::List> list)
{
    Matches matches;
    matches.m_entries = entries;
    auto &pathogensOf = matches.m_pathogensOfEntry;
    pathogensOf.resize(size_t(entries.size()));
    // One pass over the list in file order: each pathogen goes to every entry that meets it, and
    // where a names line closes is known from the names' lengths alone.
    std::vector<std::vector<int>> lineEnds(pathogensOf.size());
    // The characters of each entry's names line that is still open; a line closes after the name
    // that takes it past 150, so it can end longer than 150.
    std::vector<qsizetype> openLength(pathogensOf.size());
    const std::vector<Pathogen> &pathogens = list->pathogens();
    for (size_t pathogen = 0; pathogen < pathogens.size(); ++pathogen) {
        // The name plus its "; " separator: with names of 40 units, the running lengths are 42,
        // 84, 126 and 168, so the line closes after the fourth name.
        const qsizetype length = pathogens[pathogen].name().size + NameEnd.size();
        for (int entry : index.within(pathogens[pathogen].window)) {
            std::vector<int> &of = pathogensOf[size_t(entry)];
            of.push_back(int(pathogen));
            if ((openLength[size_t(entry)] += length) > NamesLineLength) {
                // The stored end is exclusive: it is the count of the entry's pathogens so far,
                // where the next line begins.
                lineEnds[size_t(entry)].push_back(int(of.size()));
                openLength[size_t(entry)] = 0;
            }
        }
    }

    for (size_t entry = 0; entry < pathogensOf.size(); ++entry) {
        // Every entry gets a heading, even one that meets no pathogen.
        matches.m_lines.push_back({Kind::Heading, int(entry), 0, 0});
        int from = 0;
        for (int end : lineEnds[entry]) {
            matches.m_lines.push_back({Kind::Names, int(entry), from, end});
            from = end;
        }
        // The last names line is added only when names remain after the last closed line, so no
        // empty line follows a line that closed exactly.
        if (from < int(pathogensOf[entry].size()))
            matches.m_lines.push_back({Kind::Names, int(entry), from, int(pathogensOf[entry].size())});
    }
    // Moved only after its last use above; from here on `list` is empty.
    matches.m_list = std::move(list);
    return matches;
}

// The entries and each entry's pathogens stay empty here, because a Pathogen line needs only the
// list.
Matches Matches::byPathogen(const EntryIndex &index, std::shared_ptr<const PathogenFile::List> list)
{
    Matches matches;
    const std::vector<Pathogen> &pathogens = list->pathogens();
    for (size_t pathogen = 0; pathogen < pathogens.size(); ++pathogen) {
        // Only whether any entry lies in the window counts, not which entries or how many.
        if (!index.within(pathogens[pathogen].window).empty())
            matches.m_lines.push_back({Kind::Pathogen, 0, int(pathogen), 0});
    }
    matches.m_list = std::move(list);
    return matches;
}

QString Matches::line(qsizetype at) const
{
    // `at` must lie in [0, size()).
    const Line &line = m_lines[size_t(at)];
    switch (line.kind) {
    case Kind::Heading:
        return heading(m_entries[line.entry]);
    case Kind::Pathogen:
        return pathogenLine(*m_list, m_list->pathogens()[size_t(line.at)]);
    // Names lines are built after the switch.
    case Kind::Names:
        break;
    }
    QString names;
    const std::vector<int> &pathogens = m_pathogensOfEntry[size_t(line.entry)];
    // Every name is followed by "; ", the last one too.
    for (int i = line.at; i < line.end; ++i) {
        m_list->appendText(names, m_list->pathogens()[size_t(pathogens[size_t(i)])].name());
        names.append(NameEnd);
    }
    return names;
}

QStringList Matches::lines() const
{
    QStringList all;
    // Makes every line at once; line() alone suffices where only the shown lines are needed.
    all.reserve(size());
    for (qsizetype at = 0; at < size(); ++at)
        all << line(at);
    return all;
}

} // namespace orvex::PathogenLookup
