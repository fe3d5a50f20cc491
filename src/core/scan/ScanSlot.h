// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/results/ResultsRecord.h"

#include <array>

namespace orvex {

// The measurement a scan builds: slot 1 of the working bands VVHL1..VVHL5. Only slot 1 is ever
// built and stored, so one slot stands in for the 70 working copies; its output list (outputRows) is
// always empty and is therefore not kept.
class ScanSlot
{
public:
    using Record = ResultsRecord;

    quint16 &workingBand(int band, int row, int col) { return m_bands[band - 1][row - 1][col - 1]; }
    quint16 workingBand(int band, int row, int col) const { return m_bands[band - 1][row - 1][col - 1]; }
    // Strength (column 2) of row j of band b.
    quint16 &strength(int band, int row) { return workingBand(band, row, 2); }
    quint16 strength(int band, int row) const { return workingBand(band, row, 2); }

    // All zero with the standard codes ("VV Dt =0": no fresh scan within 12 days).
    void prepareFromCodes();
    // Slot 1 of the record as the starting point, reserved column cleared ("VVZat Dt Copy").
    void prepareFrom(const Record &record);
    // Into slot 1 of the record: bands rows 1..1002, and an empty output list.
    void storeInto(Record &record) const;

private:
    void writeBandCounts();

    std::array<std::array<std::array<quint16, Record::BandCols>, Record::BandRows>, Record::Bands> m_bands{};
};

} // namespace orvex
