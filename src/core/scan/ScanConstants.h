// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace orvex {

// The sensitivity positions the main window offers.
inline constexpr int LowestSensitivityPosition = 10;
inline constexpr int HighestSensitivityPosition = 100;

// The scale of the exponential draw: a draw R below E gives e^(R × 0.0001) / e^(E × 0.0001).
struct DrawRange
{
    DrawRange() = default;
    explicit DrawRange(qint64 e) : E(e) {}

    qint64 E = 0;
};

// The numbers one scan derives from the sensitivity position and the base sensitivity C.
struct ScanConstants
{
    int preparedSensitivity = 0;     // P: 10 for every position from 4 up
    qint64 largeBaseSensitivity = 0; // V: C × 25000
    DrawRange hertzExponent;         // E1, exponent of bands 1 to 3
    DrawRange kiloHertzExponent;     // E2, exponent of band 4 (kHz) and band 5
    long double A = 0;               // strength factor of bands 1 to 4
    long double B = 0;               // strength factor of band 5

    static ScanConstants compute(int position, int baseSensitivity);
};

} // namespace orvex
