// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputList.h"

#include "BandView.h"
#include "core/results/ResultLists.h"
#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace orvex::OutputList {

namespace {

using Record = ResultsRecord;
// Columns of an output row; the count is kept in column 0 of row index OutCountRow - 1.
constexpr int HzCol = 0, PercentCol = 1, MinutesCol = 2;
constexpr int CountRow = Record::OutCountRow - 1;
constexpr int Max = Record::MaxOutputs;

// A value that is no number sorts last, so that the order stays a strict one.
double sortKey(double value)
{
    return std::isnan(value) ? -HUGE_VAL : value;
}

void setCount(Rows &rows, int n)
{
    rows[CountRow][0] = n;
}

void append(Rows &rows, const Entry &entry)
{
    const int n = count(rows);
    // Writes the row just after the last entry, then raises the count; each caller checks for room
    // first, as only Max rows hold entries.
    rows[n] = {entry.hz, entry.percent, entry.minutes};
    setCount(rows, n + 1);
}

} // namespace

Entry fromFinding(int band, const Findings::Finding &finding, int minutes)
{
    return {BandView::frequencyHz(band, finding.code), double(finding.strength), double(minutes)};
}

int count(const Rows &rows)
{
    // Bounded in 64 bits before narrowing, so a huge stored count cannot overflow the int.
    return int(qBound<qint64>(0, wholePart(rows[CountRow][0]), qint64(Max)));
}

Entry entry(const Rows &rows, int index)
{
    // index runs from 1 to count.
    const auto &row = rows[index - 1];
    return {row[HzCol], row[PercentCol], row[MinutesCol]};
}

bool insertOne(Rows &rows, const Entry &entry)
{
    if (count(rows) >= Max)
        return true;
    append(rows, entry);
    return false;
}

bool insertBlock(Rows &rows, const QList<Entry> &entries)
{
    const int n = count(rows);
    // With 195 entries, a block of 6 is refused whole and a block of 5 fits; a block that fills
    // the list exactly answers false.
    if (n >= Max || n + entries.size() > Max)
        return true;
    for (const Entry &entry : entries)
        append(rows, entry);
    return false;
}

bool insertAll(Rows &rows, const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (count(rows) >= Max)
            break;
        append(rows, entry);
    }
    // True whenever the list ends full, also when the last entry just fit.
    return count(rows) >= Max;
}

void sort(Rows &rows, Order order)
{
    const int column = order == Order::ByStrength ? PercentCol : HzCol;
    // Only the first count rows move; later rows and the count row keep their place.
    std::stable_sort(rows.begin(), rows.begin() + count(rows),
                     [column](const auto &a, const auto &b) { return sortKey(a[column]) > sortKey(b[column]); });
}

void deleteLast(Rows &rows)
{
    const int n = count(rows);
    // Only the count drops; the last row's values stay until the next append overwrites them.
    setCount(rows, n > 0 ? n - 1 : 0);
}

void clear(Rows &rows)
{
    // Every row is zeroed, the count row too, so count is then 0.
    for (auto &row : rows)
        row.fill(0);
}

void setMinutes(Rows &rows, int index, int minutes)
{
    rows[index - 1][MinutesCol] = minutes;
}

qint64 totalMinutes(const Rows &rows)
{
    qint64 total = 0;
    for (int i = 0; i < count(rows); ++i)
        total += wholePart(rows[i][MinutesCol]);
    return total;
}

QString line(const Entry &entry)
{
    return ResultLists::outputLine(entry.hz, entry.percent, entry.minutes, ResultLists::OutputLayout::AnalysisWindow);
}

} // namespace orvex::OutputList
