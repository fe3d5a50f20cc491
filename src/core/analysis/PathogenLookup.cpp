#include "PathogenLookup.h"

#include "PathogenFile.h"
#include "core/files/SettingFiles.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace orvex::PathogenLookup {

namespace {

using PathogenFile::Pathogen;
using PathogenFile::Window;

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

// The entries in order of frequency, so the ones within a window are one run found by two binary
// searches instead of a pass over all entries for every pathogen.
class EntryIndex
{
public:
    explicit EntryIndex(const QList<Entry> &entries)
    {
        std::vector<int> order(size_t(entries.size()));
        std::iota(order.begin(), order.end(), 0);
        // A frequency that is no number meets no window.
        std::erase_if(order, [&](int i) { return std::isnan(entries[i].hz); });
        std::sort(order.begin(), order.end(), [&](int a, int b) { return entries[a].hz < entries[b].hz; });
        m_hz.reserve(order.size());
        for (int i : order)
            m_hz.push_back(entries[i].hz);
        m_positions = std::move(order);
    }

    // Positions in the entry list of the entries within the window.
    std::span<const int> within(const Window &window) const
    {
        const auto first = std::lower_bound(m_hz.begin(), m_hz.end(), double(window.low));
        const auto last = std::upper_bound(first, m_hz.end(), double(window.high));
        return std::span<const int>(m_positions).subspan(size_t(first - m_hz.begin()), size_t(last - first));
    }

private:
    std::vector<double> m_hz;
    std::vector<int> m_positions;
};

// The names lines of one entry: those completed, and the one being filled.
struct NamesLines
{
    QStringList complete;
    QString open;
};

QStringList byEntry(const QList<Entry> &entries, const EntryIndex &index, const PathogenFile::List &list)
{
    // The list is read once, in file order, and each name goes to every entry that meets it: the lines
    // of all entries grow at once, and the list's text is not sought out again for each entry.
    std::vector<NamesLines> names(size_t(entries.size()));
    for (const Pathogen &pathogen : list.pathogens()) {
        for (int entry : index.within(pathogen.window)) {
            NamesLines &of = names[size_t(entry)];
            // Room for a whole line at once, so that it rarely grows: it ends with the name that takes it
            // past the length.
            if (of.open.isEmpty())
                of.open.reserve(NamesLineLength + pathogen.name.size + NameEnd.size());
            list.appendText(of.open, pathogen.name);
            of.open.append(NameEnd);
            if (of.open.size() > NamesLineLength)
                of.complete << std::exchange(of.open, QString());
        }
    }

    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        NamesLines &of = names[size_t(i)];
        lines << heading(entries[i]);
        lines << std::move(of.complete);
        if (!of.open.isEmpty())
            lines << std::move(of.open);
    }
    return lines;
}

QStringList byPathogen(const EntryIndex &index, const PathogenFile::List &list)
{
    QStringList lines;
    for (const Pathogen &pathogen : list.pathogens()) {
        if (!index.within(pathogen.window).empty())
            lines << pathogenLine(list, pathogen);
    }
    return lines;
}

} // namespace

Result run(const FileStore &files, const QList<Entry> &entries, Grouping grouping)
{
    Result result;
    if (entries.isEmpty())
        return result;

    const QString &path = Setting::PathogenList.path;
    QByteArray bytes;
    if (files.exists(path)) {
        Expected<QByteArray> read = files.read(path);
        if (read)
            bytes = std::move(*read);
        else
            result.problem = read.error();
    }
    const PathogenFile::List list(bytes);
    if (list.firstMalformedLine() > 0)
        result.problem = Error{Problem::PathogenLineMalformed, path, QString::number(list.firstMalformedLine())};

    const EntryIndex index(entries);
    result.lines = grouping == Grouping::ByPathogen ? byPathogen(index, list)
                                                    : byEntry(entries, index, list);
    return result;
}

} // namespace orvex::PathogenLookup
