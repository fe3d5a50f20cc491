#include "PathogenLookup.h"

#include "PathogenFile.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

QString concat(std::initializer_list<QStringView> parts)
{
    qsizetype length = 0;
    for (QStringView part : parts)
        length += part.size();
    QString text;
    text.reserve(length);
    for (QStringView part : parts)
        text.append(part);
    return text;
}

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

QString pathogenLine(const Pathogen &pathogen)
{
    if (pathogen.range)
        return concat({pathogen.lowText, RangeDash, pathogen.highText, HertzUnit, pathogen.name});
    return concat({SingleIndent, pathogen.lowText, HertzUnit, pathogen.name});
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

QStringList byEntry(const QList<Entry> &entries, const EntryIndex &index, const std::vector<Pathogen> &pathogens)
{
    // Which pathogens each entry meets, in file order.
    std::vector<std::vector<int>> met(size_t(entries.size()));
    for (size_t p = 0; p < pathogens.size(); ++p) {
        for (int entry : index.within(pathogens[p].window))
            met[size_t(entry)].push_back(int(p));
    }

    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        lines << heading(entries[i]);
        QString names;
        for (int p : met[size_t(i)]) {
            const QStringView name = pathogens[size_t(p)].name;
            // Room for a whole line at once, so that it rarely grows: it ends with the name that takes it
            // past the length.
            if (names.isEmpty())
                names.reserve(NamesLineLength + name.size() + NameEnd.size());
            names.append(name).append(NameEnd);
            if (names.size() > NamesLineLength)
                lines << std::exchange(names, QString());
        }
        if (!names.isEmpty())
            lines << names;
    }
    return lines;
}

QStringList byPathogen(const EntryIndex &index, const std::vector<Pathogen> &pathogens)
{
    QStringList lines;
    for (const Pathogen &pathogen : pathogens) {
        if (!index.within(pathogen.window).empty())
            lines << pathogenLine(pathogen);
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
    QString text;
    if (files.exists(path)) {
        const Expected<QByteArray> bytes = files.read(path);
        if (bytes)
            text = CodePage::decodeMarked(*bytes);
        else
            result.problem = bytes.error();
    }
    const PathogenFile::Parsed parsed = PathogenFile::parse(text);
    if (parsed.firstMalformedLine > 0)
        result.problem = Error{Problem::PathogenLineMalformed, path, QString::number(parsed.firstMalformedLine)};

    const EntryIndex index(entries);
    result.lines = grouping == Grouping::ByPathogen ? byPathogen(index, parsed.pathogens)
                                                    : byEntry(entries, index, parsed.pathogens);
    return result;
}

} // namespace orvex::PathogenLookup
