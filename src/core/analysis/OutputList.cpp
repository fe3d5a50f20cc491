#include "OutputList.h"

#include "BandView.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace orvex::OutputList {

namespace {

using Record = ResultsRecord;
constexpr int HzCol = 0, PercentCol = 1, MinutesCol = 2;
constexpr int CountRow = Record::OutCountRow - 1;
constexpr int Max = Record::MaxOutputs;

// Trunc of a stored number; a value that is no number or out of range counts as 0.
qint64 whole(double value)
{
    constexpr double limit = 9.0e18;
    return std::isfinite(value) && std::fabs(value) < limit ? qint64(std::trunc(value)) : 0;
}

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
    return int(qBound<qint64>(0, whole(rows[CountRow][0]), qint64(Max)));
}

Entry entry(const Rows &rows, int index)
{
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
    return count(rows) >= Max;
}

void sort(Rows &rows, Order order)
{
    const int column = order == Order::ByStrength ? PercentCol : HzCol;
    std::stable_sort(rows.begin(), rows.begin() + count(rows),
                     [column](const auto &a, const auto &b) { return sortKey(a[column]) > sortKey(b[column]); });
}

void deleteLast(Rows &rows)
{
    const int n = count(rows);
    setCount(rows, n > 0 ? n - 1 : 0);
}

void clear(Rows &rows)
{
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
        total += whole(rows[i][MinutesCol]);
    return total;
}

QString line(const Entry &entry)
{
    using TextHelpers::padForLists;
    const double f = entry.hz;
    QString frequency;
    if (f < 10)
        frequency = QStringLiteral(" ") + padForLists(formatFixed(f, 2)) + QStringLiteral("   Hz        ");
    else if (f < 100)
        frequency = QStringLiteral("  ") + padForLists(formatFixed(f, 1)) + QStringLiteral("  Hz        ");
    else if (f < 1000)
        frequency = QStringLiteral(" ") + padForLists(formatFixed(f, 0)) + QStringLiteral("  Hz        ");
    else
        frequency = padForLists(formatFixed(f / 1000, 0)) + QStringLiteral("   kHz      ");
    return frequency + QString::number(whole(entry.minutes)) + QStringLiteral(" min.      ")
        + QString::number(whole(entry.percent)) + QStringLiteral(" % ");
}

} // namespace orvex::OutputList
