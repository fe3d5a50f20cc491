// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Findings.h"
#include "core/results/ResultsRecord.h"

#include <QList>
#include <QString>

namespace orvex {

// The output list of one measurement as the analysis window composes it: at most 200 entries of
// frequency, strength and minutes, in the rows of the results record.
namespace OutputList {

using Rows = ResultsRecord::OutputRows;

struct Entry
{
    double hz = 0;
    double percent = 0;
    double minutes = 0;
};

// The entry for a finding of a band, with the minutes chosen at the time.
Entry fromFinding(int band, const Findings::Finding &finding, int minutes);

// Entries in the list. A stored count that is no whole number from 0 to 200 is held to that range,
// so that no change can reach beyond the 200 rows.
int count(const Rows &rows);
Entry entry(const Rows &rows, int index); // index from 1

// Insertions; each answers true when the list is full ("Max. 200" is to be shown).
// One entry: added when there is room.
bool insertOne(Rows &rows, const Entry &entry);
// A block: all of it when it fits, else nothing.
bool insertBlock(Rows &rows, const QList<Entry> &entries);
// As many as fit, in order.
bool insertAll(Rows &rows, const QList<Entry> &entries);

enum class Order { ByStrength, ByFrequency };
// Highest first; equal keys keep their order.
void sort(Rows &rows, Order order);

void deleteLast(Rows &rows);
void clear(Rows &rows);
void setMinutes(Rows &rows, int index, int minutes);

// Sum of the entries' whole minutes.
qint64 totalMinutes(const Rows &rows);

// The line of an entry in the window's output list.
QString line(const Entry &entry);

} // namespace OutputList

} // namespace orvex
