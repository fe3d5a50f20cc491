// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PathogenFile.h"
#include "PathogenMatches.h"

#include <QList>

#include <algorithm>

#include <span>
#include <vector>

namespace orvex::PathogenLookup {

// The entries in order of frequency, so the ones within a window are one run. A window's bounds are
// whole hertz, so a table of buckets of whole hertz over the entries' span brackets each bound to the
// few entries of its bucket: a look-up costs a shift and a search among those few, not a binary search
// over all entries for each of the list's lines.
class EntryIndex
{
public:
    explicit EntryIndex(const QList<Entry> &entries);

    // Positions in the entry list of the entries within the window.
    std::span<const int> within(const PathogenFile::Window &window) const;

private:
    // The first entry, in order of frequency, of at least / of more than the given hertz.
    size_t firstAtLeast(qint64 hz) const;
    size_t firstAbove(qint64 hz) const;
    // The entries that may stand at the boundary of the given hertz.
    std::span<const double> bracket(qint64 hz) const;

    std::vector<double> m_hz;
    std::vector<int> m_positions;
    // Bucket b holds the hertz [m_base + (b << m_shift), m_base + ((b + 1) << m_shift)); m_bucketStart[b]
    // is its first entry, with one more element that closes the last bucket. Empty when the entries'
    // span is no finite number of hertz: then the search runs over all entries.
    qint64 m_base = 0;
    int m_shift = 0;
    std::vector<int> m_bucketStart;
};

// Inline: the look-up runs once for each line of the list.
inline std::span<const int> EntryIndex::within(const PathogenFile::Window &window) const
{
    const size_t first = firstAtLeast(window.low);
    const size_t last = std::max(first, firstAbove(window.high));
    return std::span<const int>(m_positions).subspan(first, last - first);
}

inline std::span<const double> EntryIndex::bracket(qint64 hz) const
{
    if (m_bucketStart.empty())
        return m_hz;
    // Every entry is at least m_base, and every one is below the end of the last bucket.
    if (hz < m_base)
        return std::span<const double>(m_hz).first(0);
    const auto bucket = size_t((hz - m_base) >> m_shift);
    if (bucket + 1 >= m_bucketStart.size())
        return std::span<const double>(m_hz).last(0);
    const auto from = size_t(m_bucketStart[bucket]);
    return std::span<const double>(m_hz).subspan(from, size_t(m_bucketStart[bucket + 1]) - from);
}

inline size_t EntryIndex::firstAtLeast(qint64 hz) const
{
    const std::span<const double> near = bracket(hz);
    return size_t(std::lower_bound(near.begin(), near.end(), double(hz)) - near.begin())
        + size_t(near.data() - m_hz.data());
}

inline size_t EntryIndex::firstAbove(qint64 hz) const
{
    const std::span<const double> near = bracket(hz);
    return size_t(std::upper_bound(near.begin(), near.end(), double(hz)) - near.begin())
        + size_t(near.data() - m_hz.data());
}

} // namespace orvex::PathogenLookup
