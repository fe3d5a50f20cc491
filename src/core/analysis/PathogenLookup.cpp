#include "PathogenLookup.h"

#include "PathogenFile.h"
#include "core/files/SettingFiles.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace orvex::PathogenLookup {

namespace {

using PathogenFile::Pathogen;
using PathogenFile::Window;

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

// For each entry, the pathogens it meets in file order.
std::vector<std::vector<int>> namesOfEntries(qsizetype entryCount, const EntryIndex &index, const PathogenFile::List &list)
{
    std::vector<std::vector<int>> names(static_cast<size_t>(entryCount));
    const std::vector<Pathogen> &pathogens = list.pathogens();
    for (size_t pathogen = 0; pathogen < pathogens.size(); ++pathogen) {
        for (int entry : index.within(pathogens[pathogen].window))
            names[size_t(entry)].push_back(int(pathogen));
    }
    return names;
}

// The pathogens that any entry meets, in file order.
std::vector<int> pathogensMet(const EntryIndex &index, const PathogenFile::List &list)
{
    std::vector<int> met;
    const std::vector<Pathogen> &pathogens = list.pathogens();
    for (size_t pathogen = 0; pathogen < pathogens.size(); ++pathogen) {
        if (!index.within(pathogens[pathogen].window).empty())
            met.push_back(int(pathogen));
    }
    return met;
}

} // namespace

Found lookUp(const FileStore &files, const QList<Entry> &entries, Grouping grouping)
{
    if (entries.isEmpty())
        return {};

    const QString &path = Setting::PathogenList.path;
    if (!files.exists(path))
        return lookUp(QByteArray(), entries, grouping);
    Expected<QByteArray> read = files.read(path);
    if (read)
        return lookUp(*read, entries, grouping);
    Found unread = lookUp(QByteArray(), entries, grouping);
    unread.problem = read.error();
    return unread;
}

Found lookUp(const QByteArray &listBytes, const QList<Entry> &entries, Grouping grouping)
{
    Found result;
    if (entries.isEmpty())
        return result;

    auto list = std::make_shared<const PathogenFile::List>(listBytes);
    if (list->firstMalformedLine() > 0) {
        result.problem = Error{Problem::PathogenLineMalformed, Setting::PathogenList.path,
                               QString::number(list->firstMalformedLine())};
    }

    const EntryIndex index(entries);
    result.matches = grouping == Grouping::ByPathogen
        ? Matches::byPathogen(pathogensMet(index, *list), list)
        : Matches::byEntry(entries, namesOfEntries(entries.size(), index, *list), list);
    return result;
}

Result run(const FileStore &files, const QList<Entry> &entries, Grouping grouping)
{
    Found found = lookUp(files, entries, grouping);
    return {found.matches.lines(), std::move(found.problem)};
}

} // namespace orvex::PathogenLookup
