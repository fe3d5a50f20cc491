// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanSlot.h"

namespace orvex {

// Builds a scan's slot-1 working bands, either from the standard band codes or from slot 1 of a
// record, and copies them back into the record's slot 1 while zeroing its output list. Both
// preparations end in writeBandCounts, so the count row always holds the fixed band counts.
void ScanSlot::prepareFromCodes()
{
    // Cleared first, so every cell outside the code column and the band's used rows is zero.
    m_bands = {};
    for (int b = 1; b <= Record::Bands; ++b) {
        for (int row = 1; row <= Record::BandCounts[b - 1]; ++row)
            workingBand(b, row, 1) = quint16(Record::bandCode(b, row));
    }
    writeBandCounts();
}

void ScanSlot::prepareFrom(const Record &record)
{
    for (int b = 1; b <= Record::Bands; ++b) {
        for (int row = 1; row <= Record::BandRows; ++row) {
            for (int col = 1; col <= Record::BandCols; ++col)
                workingBand(b, row, col) = record.band(b, 1, row, col);
        }
        // Only column 3 is cleared, in the rows above the count row; the other columns keep the
        // record's values.
        for (int row = 1; row < Record::CountRow; ++row)
            workingBand(b, row, 3) = 0;
    }
    writeBandCounts();
}

void ScanSlot::storeInto(Record &record) const
{
    for (int b = 1; b <= Record::Bands; ++b) {
        for (int row = 1; row <= Record::BandRows; ++row) {
            for (int col = 1; col <= Record::BandCols; ++col)
                record.band(b, 1, row, col) = workingBand(b, row, col);
        }
    }
    for (int row = 1; row <= Record::OutRows; ++row) {
        for (int col = 1; col <= Record::OutCols; ++col)
            record.out(1, row, col) = 0.0;
    }
}

void ScanSlot::writeBandCounts()
{
    for (int b = 1; b <= Record::Bands; ++b)
        workingBand(b, Record::CountRow, 1) = quint16(Record::BandCounts[b - 1]);
}

} // namespace orvex
