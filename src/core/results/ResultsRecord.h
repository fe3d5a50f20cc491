// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>
#include <memory>

namespace orvex {

// The file holds the record exactly as it lies in memory, so the host must store it the same way.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the results file is little-endian");
static_assert(std::numeric_limits<double>::is_iec559, "the results file holds IEEE-754 doubles");

// Client results record: one client's results file, up to 70 measurements (slot 1 newest), each with
// five bands of strengths, an output list and a date. Lives on the heap with exactly the byte layout
// of the file, so reading and writing are one block transfer. All indices start at 1.
class ResultsRecord
{
public:
    static constexpr qint64 RecordSize = 2444128;
    static constexpr int Slots = 70;
    static constexpr int MaxKept = Slots - 1; // a shift writes slot N + 1, so at most 69 are kept
    static constexpr int Bands = 5;
    static constexpr int BandRows = 1002;
    static constexpr int BandCols = 3;
    static constexpr int CountRow = 1001; // column 1: rows the band uses
    static constexpr int OutRows = 202;
    static constexpr int OutCols = 3;
    static constexpr int OutCountRow = 201; // column 1: entries of the output list
    static constexpr int MaxOutputs = 200;
    static constexpr std::array<int, Bands> BandCounts{1000, 900, 900, 1000, 1000};
    // Where the dates of the slots begin in the file (slot 1 first), for reading them alone.
    static constexpr qint64 DatesOffset = 2443568;

    // Frequency code of row `row` of band `band` (column 1).
    static constexpr int bandCode(int band, int row)
    {
        switch (band) {
        case 1: return row - 1;    // 0.01 Hz steps
        case 2:                    // 0.1 Hz steps
        case 3: return row + 99;   // Hz
        case 4: return row;        // kHz
        default: return row + 1000; // band 5: stored, never interpreted
        }
    }

    // The output list block of one slot as stored: rows 1..202, columns Hz, per cent, minutes.
    using OutputRows = std::array<std::array<double, OutCols>, OutRows>;

    enum NoInitTag { NoInit };

    ResultsRecord();                      // all zero
    explicit ResultsRecord(NoInitTag);    // contents undefined until filled whole
    // Copies are 2.4 MB: only explicit ones, each a single block copy.
    ResultsRecord(const ResultsRecord &) = delete;
    ResultsRecord &operator=(const ResultsRecord &) = delete;
    ~ResultsRecord();

    void copyFrom(const ResultsRecord &other);
    void swap(ResultsRecord &other) noexcept { m_data.swap(other.m_data); }

    // The record as stored in the file.
    char *bytes();
    const char *bytes() const;

    // Selection bytes: [1][1] N, [1][2] selected slot, [1][3] first slot of the analysis group.
    quint8 &selection(int i, int j) { Q_ASSERT(inSelection(i, j)); return m_data->selectionBytes[i - 1][j - 1]; }
    quint8 selection(int i, int j) const { Q_ASSERT(inSelection(i, j)); return m_data->selectionBytes[i - 1][j - 1]; }
    // Band b (1..5, VHL1..VHL5): [slot][row][col], column 1 code, 2 strength, 3 reserved.
    quint16 &band(int b, int slot, int row, int col)
    {
        Q_ASSERT(inBand(b, slot, row, col));
        return m_data->bands[b - 1][slot - 1][row - 1][col - 1];
    }
    quint16 band(int b, int slot, int row, int col) const
    {
        Q_ASSERT(inBand(b, slot, row, col));
        return m_data->bands[b - 1][slot - 1][row - 1][col - 1];
    }
    // Output list: [slot][row][col], column 1 Hz, 2 per cent, 3 minutes.
    double &out(int slot, int row, int col)
    {
        Q_ASSERT(inOut(slot, row, col));
        return m_data->outputLists[slot - 1][row - 1][col - 1];
    }
    double out(int slot, int row, int col) const
    {
        Q_ASSERT(inOut(slot, row, col));
        return m_data->outputLists[slot - 1][row - 1][col - 1];
    }
    OutputRows outputRows(int slot) const;
    void setOutputRows(int slot, const OutputRows &rows);
    // Date-time of the measurement (DateTimeValue).
    double &date(int slot) { Q_ASSERT(inSlots(slot)); return m_data->dates[slot - 1]; }
    double date(int slot) const { Q_ASSERT(inSlots(slot)); return m_data->dates[slot - 1]; }

    // N, held to the 70 slots there are.
    int measurementCount() const;
    // The selected slot; a selection byte of 0 or above 70 selects slot 1.
    int selectedSlot() const;

    // The record of a new client: N = 0, selection 1, standard codes in every slot, counts in slot 1,
    // every date `now`.
    void makeEmpty(double now);
    // Column 1 of every used row of the five bands of `slot`.
    void writeStandardCodes(int slot);
    // The five row counts into row 1001, column 1, of `slot`.
    void writeBandCounts(int slot);

    // Makes room for a new measurement in slot 1: slots 1..N of `read` go to 2..N+1 of this record,
    // N becomes N + 1 while below maxKept (held to 1..69), and slot 1 is selected.
    // `read` may be this record itself.
    void shiftFrom(const ResultsRecord &read, int maxKept);

private:
    // Natural alignment already gives the file's offsets; the two zero bytes before the doubles are named.
    struct Layout
    {
        quint8 selectionBytes[2][3];
        quint16 bands[Bands][Slots][BandRows][BandCols]; // VHL1..VHL5 one after the other
        quint8 padding[2];
        double outputLists[Slots][OutRows][OutCols];
        double dates[Slots];
    };
    static_assert(offsetof(Layout, bands) == 6);
    static_assert(sizeof(Layout::bands[0]) == 420840);
    static_assert(offsetof(Layout, padding) == 2104206);
    static_assert(offsetof(Layout, outputLists) == 2104208);
    static_assert(offsetof(Layout, dates) == DatesOffset);
    static_assert(sizeof(Layout) == RecordSize);

    static constexpr bool inSlots(int slot) { return slot >= 1 && slot <= Slots; }
    static constexpr bool inSelection(int i, int j) { return i >= 1 && i <= 2 && j >= 1 && j <= 3; }
    static constexpr bool inBand(int b, int slot, int row, int col)
    {
        return b >= 1 && b <= Bands && inSlots(slot) && row >= 1 && row <= BandRows && col >= 1
            && col <= BandCols;
    }
    static constexpr bool inOut(int slot, int row, int col)
    {
        return inSlots(slot) && row >= 1 && row <= OutRows && col >= 1 && col <= OutCols;
    }

    // `count` slots (bands, output lists, dates) of `from` from `fromSlot` on into this record from
    // `toSlot` on.
    void copySlots(const ResultsRecord &from, int fromSlot, int toSlot, int count);

    struct FreeLayout
    {
        void operator()(Layout *layout) const;
    };
    std::unique_ptr<Layout, FreeLayout> m_data;
};

} // namespace orvex
