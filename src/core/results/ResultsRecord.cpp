// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace orvex {

namespace {

// 2.4 MB come straight from the system as untouched zero pages: a record that stays empty, like
// the one held before any client is open, costs no clearing and no memory.
void *allocateLayout(std::size_t size, bool zeroed)
{
    // calloc serves the all-zero record; NoInit takes malloc, as its caller overwrites every byte.
    void *layout = zeroed ? std::calloc(1, size) : std::malloc(size);
    if (!layout)
        throw std::bad_alloc();
    return layout;
}

} // namespace

void ResultsRecord::FreeLayout::operator()(Layout *layout) const
{
    // Layout is created by malloc without a constructor and released by free without a destructor,
    // which is valid only while it stays trivial.
    static_assert(std::is_trivial_v<Layout>, "allocated and freed as plain bytes");
    std::free(layout);
}

ResultsRecord::ResultsRecord()
    : m_data(static_cast<Layout *>(allocateLayout(sizeof(Layout), true)))
{
}

ResultsRecord::ResultsRecord(NoInitTag)
    : m_data(static_cast<Layout *>(allocateLayout(sizeof(Layout), false)))
{
}

ResultsRecord::~ResultsRecord() = default;

void ResultsRecord::copyFrom(const ResultsRecord &other)
{
    // Copying a record onto itself is skipped, as memcpy of a block onto itself is undefined.
    if (this != &other)
        std::memcpy(m_data.get(), other.m_data.get(), sizeof(Layout));
}

char *ResultsRecord::bytes()
{
    return reinterpret_cast<char *>(m_data.get());
}

const char *ResultsRecord::bytes() const
{
    return reinterpret_cast<const char *>(m_data.get());
}

int ResultsRecord::measurementCount() const
{
    // The stored N is one byte, 0 to 255; a byte of 200 gives 70.
    return std::min<int>(m_data->selectionBytes[0][0], Slots);
}

int ResultsRecord::selectedSlot() const
{
    const int selected = m_data->selectionBytes[0][1];
    return selected >= 1 && selected <= Slots ? selected : 1;
}

void ResultsRecord::makeEmpty(double now)
{
    // Zeroes every byte; of the selection bytes only the selected slot is set again, to 1, so N
    // stays 0.
    std::memset(m_data.get(), 0, sizeof(Layout));
    selection(1, 2) = 1;
    for (int slot = 1; slot <= Slots; ++slot) {
        writeStandardCodes(slot);
        date(slot) = now;
    }
    writeBandCounts(1);
}

void ResultsRecord::writeStandardCodes(int slot)
{
    // Rows past the band's count keep their contents; band 2 gets codes 100 to 999 in rows 1 to
    // 900.
    for (int b = 1; b <= Bands; ++b) {
        for (int row = 1; row <= BandCounts[b - 1]; ++row)
            band(b, slot, row, 1) = quint16(bandCode(b, row));
    }
}

void ResultsRecord::writeBandCounts(int slot)
{
    for (int b = 1; b <= Bands; ++b)
        band(b, slot, CountRow, 1) = quint16(BandCounts[b - 1]);
}

void ResultsRecord::copySlots(const ResultsRecord &from, int fromSlot, int toSlot, int count)
{
    Q_ASSERT(count >= 0 && inSlots(fromSlot) && inSlots(toSlot) && fromSlot + count - 1 <= Slots
             && toSlot + count - 1 <= Slots);
    if (count <= 0)
        return;
    // Slots are contiguous within each field; memmove, as the source may be this record.
    const Layout &src = *from.m_data;
    Layout &dst = *m_data;
    for (int b = 0; b < Bands; ++b)
        std::memmove(dst.bands[b][toSlot - 1], src.bands[b][fromSlot - 1], count * sizeof(dst.bands[b][0]));
    std::memmove(dst.outputLists[toSlot - 1], src.outputLists[fromSlot - 1], count * sizeof(dst.outputLists[0]));
    std::memmove(&dst.dates[toSlot - 1], &src.dates[fromSlot - 1], count * sizeof(dst.dates[0]));
}

void ResultsRecord::shiftFrom(const ResultsRecord &read, int maxKept)
{
    // maxKept 0 gives 1, 255 gives 69.
    const int kept = std::clamp(maxKept, 1, MaxKept);
    // A damaged N above 69 must not push slots past the 70th.
    const int n = std::min(read.measurementCount(), MaxKept);
    // Slot 1 keeps its old contents for the caller to overwrite; with N = 69, slots 1..69 go to
    // 2..70.
    copySlots(read, 1, 2, n);
    // copySlots leaves the selection bytes alone, so read.selection still holds the old N when
    // read is this record: N 29 with kept 30 gives 30, N 30 stays 30.
    selection(1, 1) = quint8(read.selection(1, 1) < kept ? read.selection(1, 1) + 1 : kept);
    selection(1, 2) = 1;
}

ResultsRecord::OutputRows ResultsRecord::outputRows(int slot) const
{
    Q_ASSERT(inSlots(slot));
    OutputRows rows;
    static_assert(sizeof(rows) == sizeof(m_data->outputLists[0]));
    std::memcpy(rows.data(), m_data->outputLists[slot - 1], sizeof(rows));
    return rows;
}

void ResultsRecord::setOutputRows(int slot, const OutputRows &rows)
{
    Q_ASSERT(inSlots(slot));
    std::memcpy(m_data->outputLists[slot - 1], rows.data(), sizeof(rows));
}

} // namespace orvex
