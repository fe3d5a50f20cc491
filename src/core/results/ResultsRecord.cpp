#include "ResultsRecord.h"

#include <algorithm>
#include <cstring>

namespace orvex {

VysledkyklientSc::VysledkyklientSc()
    : m_data(std::make_unique<Layout>())
{
}

VysledkyklientSc::VysledkyklientSc(NoInitTag)
    : m_data(std::make_unique_for_overwrite<Layout>())
{
}

VysledkyklientSc::~VysledkyklientSc() = default;

void VysledkyklientSc::copyFrom(const VysledkyklientSc &other)
{
    if (this != &other)
        std::memcpy(m_data.get(), other.m_data.get(), sizeof(Layout));
}

char *VysledkyklientSc::bytes()
{
    return reinterpret_cast<char *>(m_data.get());
}

const char *VysledkyklientSc::bytes() const
{
    return reinterpret_cast<const char *>(m_data.get());
}

int VysledkyklientSc::measurementCount() const
{
    return std::min<int>(m_data->AKTt[0][0], Slots);
}

int VysledkyklientSc::selectedSlot() const
{
    const int selected = m_data->AKTt[0][1];
    return selected >= 1 && selected <= Slots ? selected : 1;
}

void VysledkyklientSc::makeEmpty(double now)
{
    std::memset(m_data.get(), 0, sizeof(Layout));
    aktt(1, 2) = 1;
    for (int slot = 1; slot <= Slots; ++slot) {
        writeStandardCodes(slot);
        date(slot) = now;
    }
    writeBandCounts(1);
}

void VysledkyklientSc::writeStandardCodes(int slot)
{
    for (int b = 1; b <= Bands; ++b) {
        for (int row = 1; row <= BandCounts[b - 1]; ++row)
            band(b, slot, row, 1) = quint16(bandCode(b, row));
    }
}

void VysledkyklientSc::writeBandCounts(int slot)
{
    for (int b = 1; b <= Bands; ++b)
        band(b, slot, CountRow, 1) = quint16(BandCounts[b - 1]);
}

void VysledkyklientSc::copySlots(const VysledkyklientSc &from, int fromSlot, int toSlot, int count)
{
    Q_ASSERT(count >= 0 && inSlots(fromSlot) && inSlots(toSlot) && fromSlot + count - 1 <= Slots
             && toSlot + count - 1 <= Slots);
    if (count <= 0)
        return;
    // Slots are contiguous within each field; memmove, as the source may be this record.
    const Layout &src = *from.m_data;
    Layout &dst = *m_data;
    for (int b = 0; b < Bands; ++b)
        std::memmove(dst.VHL[b][toSlot - 1], src.VHL[b][fromSlot - 1], count * sizeof(dst.VHL[b][0]));
    std::memmove(dst.VHLOUT[toSlot - 1], src.VHLOUT[fromSlot - 1], count * sizeof(dst.VHLOUT[0]));
    std::memmove(&dst.Vdatum[toSlot - 1], &src.Vdatum[fromSlot - 1], count * sizeof(dst.Vdatum[0]));
}

void VysledkyklientSc::shiftFrom(const VysledkyklientSc &read, int maxKept)
{
    const int kept = std::clamp(maxKept, 1, MaxKept);
    // A damaged N above 69 must not push slots past the 70th.
    const int n = std::min(read.measurementCount(), MaxKept);
    copySlots(read, 1, 2, n);
    aktt(1, 1) = quint8(read.aktt(1, 1) < kept ? read.aktt(1, 1) + 1 : kept);
    aktt(1, 2) = 1;
}

VysledkyklientSc::OutputRows VysledkyklientSc::outputRows(int slot) const
{
    Q_ASSERT(inSlots(slot));
    OutputRows rows;
    static_assert(sizeof(rows) == sizeof(m_data->VHLOUT[0]));
    std::memcpy(rows.data(), m_data->VHLOUT[slot - 1], sizeof(rows));
    return rows;
}

void VysledkyklientSc::setOutputRows(int slot, const OutputRows &rows)
{
    Q_ASSERT(inSlots(slot));
    std::memcpy(m_data->VHLOUT[slot - 1], rows.data(), sizeof(rows));
}

} // namespace orvex
