// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace orvex {

class ResultsRecord;

// The findings of the analysis window: the rows of a band's view whose strength reaches the limit.
namespace Findings {

struct Finding
{
    int code = 0;     // frequency code (column 1)
    int strength = 0; // per cent (column 2)
};

struct View
{
    int slot;  // measurement
    int band;  // 1 to 4
    int zoom;  // 0 whole band, else the block of 100 rows
    int limit; // per cent
};

// The findings of the view in row order (ascending frequency).
QList<Finding> build(const ResultsRecord &record, const View &view);
// Number of findings of the view, and of the whole of bands 1 to 4.
int count(const ResultsRecord &record, const View &view);
int countAll(const ResultsRecord &record, int slot, int limit);

// Highest strength first; equal strengths keep their order.
void sortByStrength(QList<Finding> &findings);

// The line of a finding in the list ("TiskFrekvency").
QString line(int band, const Finding &finding);

} // namespace Findings

} // namespace orvex
