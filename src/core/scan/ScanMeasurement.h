// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScanConstants.h"

#include <cmath>

namespace orvex {

class RandomSource;
class ScanSlot;

namespace ScanMeasurement {

// e^(R × 0.0001) / e^(E × 0.0001) for 0 <= R < E, as the one power e^((R − E) × 0.0001), which lies in
// (0, 1]: neither power on its own fits a double for the large E of a high base sensitivity.
template<typename Real>
Real drawFactor(qint64 R, qint64 E)
{
    return std::exp(Real(R - E) * Real(0.0001));
}

// One strength: Round(e^(R × 0.0001) × K / e^(E × 0.0001)) with R uniform in [0, E), that is K × e^(−x)
// for x uniform on (0, E × 0.0001], in extended precision, ties to even.
int draw(RandomSource &random, const DrawRange &range, long double K);

// The new strengths of the slot: a fresh measurement, or the stored one varied a little when the
// client had a fresh scan within a day. Row 1 of band 1 (code 0) ends at 0 either way.
void measure(ScanSlot &slot, const ScanConstants &constants, RandomSource &random, bool fresh);

} // namespace ScanMeasurement

} // namespace orvex
