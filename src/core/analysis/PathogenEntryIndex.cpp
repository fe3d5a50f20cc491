// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathogenEntryIndex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvex::PathogenLookup {

namespace {

// Enough buckets that entries spread over the scale stand mostly one to a bucket; the table stays
// small enough to sit in the first-level cache.
constexpr qint64 BucketsMax = 4096;
// Hertz beyond this are far past any window, and bucket arithmetic on them could not overflow.
constexpr double TableHertzMax = 1e15;

} // namespace

EntryIndex::EntryIndex(const QList<Entry> &entries)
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

    if (m_hz.empty() || !(std::abs(m_hz.front()) < TableHertzMax && std::abs(m_hz.back()) < TableHertzMax))
        return;
    m_base = qint64(std::floor(m_hz.front()));
    const qint64 span = qint64(std::ceil(m_hz.back())) - m_base;
    while ((span >> m_shift) >= BucketsMax)
        ++m_shift;
    const qint64 buckets = (span >> m_shift) + 1;
    m_bucketStart.reserve(size_t(buckets + 1));
    for (qint64 bucket = 0; bucket <= buckets; ++bucket) {
        const double from = double(m_base + (bucket << m_shift));
        m_bucketStart.push_back(int(std::lower_bound(m_hz.begin(), m_hz.end(), from) - m_hz.begin()));
    }
}

} // namespace orvex::PathogenLookup
