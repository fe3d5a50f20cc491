// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandView.h"

#include "core/results/ResultsRecord.h"

#include <QtGlobal>

namespace orvex::BandView {

int rowCount(const ResultsRecord &record, int band)
{
    // Held to 0 through CountRow - 1, so a loop up to it never reaches the count row itself; a
    // negative stored count gives no rows.
    return qBound(0, int(record.band(band, 1, ResultsRecord::CountRow, 1)), ResultsRecord::CountRow - 1);
}

Rows rows(int zoom, int rowCount)
{
    if (zoom <= 0)
        return {1, rowCount};
    // Zoom 3 gives rows 201 to 300; a zoomed block does not use rowCount.
    const int first = (zoom - 1) * ZoomRows + 1;
    return {first, qMin(first + ZoomRows - 1, ResultsRecord::CountRow - 1)};
}

double frequencyHz(int band, int code)
{
    switch (band) {
    case 1: return code / 100.0;
    case 2: return code / 10.0;
    case 3: return code;
    default: return code * 1000.0;
    }
}

} // namespace orvex::BandView
