#pragma once

#include "ScanConstants.h"

namespace orvex {

class RandomSource;
class ScanSlot;

namespace ScanMeasurement {

// One strength: Round(e^(R × 0.0001) × K / e^(E × 0.0001)) with R uniform in [0, E), that is K × e^(−x)
// for x uniform on (0, E × 0.0001], in extended precision, ties to even.
int draw(RandomSource &random, const DrawRange &range, long double K);

// The new strengths of the slot: a fresh measurement, or the stored one varied a little when the
// client had a fresh scan within a day. Row 1 of band 1 (code 0) ends at 0 either way.
void measure(ScanSlot &slot, const ScanConstants &constants, RandomSource &random, bool fresh);

} // namespace ScanMeasurement

} // namespace orvex
