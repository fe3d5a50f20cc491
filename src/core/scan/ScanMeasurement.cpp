// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanMeasurement.h"

#include "ScanSlot.h"
#include "core/platform/RandomSource.h"
#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace orvex::ScanMeasurement {

namespace {

using Record = ResultsRecord;

// Band 4 fades linearly from row 600 (factor 1) to row 1000 (factor 0.5) in a fresh measurement.
constexpr int TaperFrom = 600;

int firstRow(int band)
{
    return band == 1 ? 2 : 1; // row 1 of band 1 is code 0, always 0
}

int drawRow(RandomSource &random, const ScanConstants &c, int band, int row, bool taper)
{
    switch (band) {
    case 1:
    case 2:
    case 3:
        return draw(random, c.hertzExponent, c.A);
    case 4:
        if (taper && row >= TaperFrom)
            return draw(random, c.kiloHertzExponent, (1400 - row) / 800.0L * c.preparedSensitivity / 10.7L * 100.0L);
        return draw(random, c.kiloHertzExponent, c.A);
    default:
        return draw(random, c.kiloHertzExponent, c.B);
    }
}

// Weak findings fade, one in ten is drawn anew; strong ones drift down by at most a third of their
// excess over 4 or up by at most a seventh of their distance to 94.
int vary(RandomSource &random, const ScanConstants &c, int band, int row, int v)
{
    if (v < 5) {
        if ((random.below(100) + 1) % 10 == 0)
            return drawRow(random, c, band, row, false);
        const long double fade = band <= 2 ? 0.777L : 0.333L;
        return int(std::trunc(v * fade));
    }
    if ((random.below(30) + 1) % 3 != 0)
        return v - int(roundHalfEven((random.below(100) + 1) / 300.0L * (v - 4)));
    v += int(roundHalfEven((random.below(100) + 1) / 700.0L * (94 - v)));
    return std::min(v, 95);
}

} // namespace

int draw(RandomSource &random, const DrawRange &range, long double K)
{
    const auto R = qint64(random.below(quint64(std::max<qint64>(range.E, 0))));
    return int(roundHalfEven(drawFactor<long double>(R, range.E) * K));
}

void measure(ScanSlot &slot, const ScanConstants &constants, RandomSource &random, bool fresh)
{
    for (int b = 1; b <= Record::Bands; ++b) {
        for (int row = firstRow(b); row <= Record::BandCounts[b - 1]; ++row) {
            quint16 &s = slot.strength(b, row);
            s = quint16(fresh ? drawRow(random, constants, b, row, true) : vary(random, constants, b, row, s));
        }
    }
    slot.strength(1, 1) = 0;
}

} // namespace orvex::ScanMeasurement
