#include "PathogenMatches.h"

#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <utility>

namespace orvex::PathogenLookup {

namespace {

using PathogenFile::Pathogen;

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
    if (entry.hz < KiloHertz) {
        return QLatin1Char(' ') + TextHelpers::padForLists(formatFixed(entry.hz, 2)) + QStringLiteral("   Hz        ")
            + strength;
    }
    return TextHelpers::padForLists(formatFixed(entry.hz / KiloHertz, 0)) + QStringLiteral("   kHz      ") + strength;
}

QString pathogenLine(const PathogenFile::List &list, const Pathogen &pathogen)
{
    QString line;
    line.reserve(SingleIndent.size() + pathogen.lowText.size + RangeDash.size() + pathogen.highText.size
                 + HertzUnit.size() + pathogen.name.size);
    if (pathogen.range) {
        list.appendText(line, pathogen.lowText);
        line.append(RangeDash);
        list.appendText(line, pathogen.highText);
    } else {
        line.append(SingleIndent);
        list.appendText(line, pathogen.lowText);
    }
    line.append(HertzUnit);
    list.appendText(line, pathogen.name);
    return line;
}

} // namespace

Matches Matches::byEntry(const QList<Entry> &entries, std::vector<std::vector<int>> namesOfEntry,
                         std::shared_ptr<const PathogenFile::List> list)
{
    Matches matches;
    matches.m_entries = entries;
    const std::vector<Pathogen> &pathogens = list->pathogens();
    for (qsizetype entry = 0; entry < entries.size(); ++entry) {
        matches.m_lines.push_back({Kind::Heading, int(entry), 0});
        // Only the lengths are summed here, to know where each line ends.
        int first = int(matches.m_names.size());
        qsizetype length = 0;
        for (int pathogen : namesOfEntry[size_t(entry)]) {
            matches.m_names.push_back(pathogen);
            length += pathogens[size_t(pathogen)].name.size + NameEnd.size();
            if (length > NamesLineLength) {
                const int end = int(matches.m_names.size());
                matches.m_lines.push_back({Kind::Names, first, end});
                first = end;
                length = 0;
            }
        }
        if (length > 0)
            matches.m_lines.push_back({Kind::Names, first, int(matches.m_names.size())});
    }
    matches.m_list = std::move(list);
    return matches;
}

Matches Matches::byPathogen(std::vector<int> pathogens, std::shared_ptr<const PathogenFile::List> list)
{
    Matches matches;
    matches.m_lines.reserve(pathogens.size());
    for (int pathogen : pathogens)
        matches.m_lines.push_back({Kind::Pathogen, pathogen, 0});
    matches.m_list = std::move(list);
    return matches;
}

QString Matches::line(qsizetype at) const
{
    const Line &line = m_lines[size_t(at)];
    switch (line.kind) {
    case Kind::Heading:
        return heading(m_entries[line.at]);
    case Kind::Pathogen:
        return pathogenLine(*m_list, m_list->pathogens()[size_t(line.at)]);
    case Kind::Names:
        break;
    }
    QString names;
    for (int i = line.at; i < line.end; ++i) {
        m_list->appendText(names, m_list->pathogens()[size_t(m_names[size_t(i)])].name);
        names.append(NameEnd);
    }
    return names;
}

QStringList Matches::lines() const
{
    QStringList all;
    all.reserve(size());
    for (qsizetype at = 0; at < size(); ++at)
        all << line(at);
    return all;
}

} // namespace orvex::PathogenLookup
