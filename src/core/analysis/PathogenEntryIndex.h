#pragma once

#include "PathogenFile.h"
#include "PathogenMatches.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace orvex::PathogenLookup {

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
    std::span<const int> within(const PathogenFile::Window &window) const
    {
        const auto first = std::lower_bound(m_hz.begin(), m_hz.end(), double(window.low));
        const auto last = std::upper_bound(first, m_hz.end(), double(window.high));
        return std::span<const int>(m_positions).subspan(size_t(first - m_hz.begin()), size_t(last - first));
    }

private:
    std::vector<double> m_hz;
    std::vector<int> m_positions;
};

} // namespace orvex::PathogenLookup
