// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanConstants.h"

#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace orvex {

ScanConstants ScanConstants::compute(int position, int baseSensitivity)
{
    ScanConstants c;
    // Six square roots with a multiplication by 10 between each two: flattens the position to about 10.
    long double s = std::sqrt(static_cast<long double>(std::max(position, 0)));
    for (int k = 1; k < 6; ++k)
        s = std::sqrt(10.0L * s);
    c.preparedSensitivity = int(roundHalfEven(s));
    const int P = c.preparedSensitivity;

    c.largeBaseSensitivity = qint64(baseSensitivity) * 25000;
    const long double V = static_cast<long double>(c.largeBaseSensitivity);
    c.hertzExponent = DrawRange(qint64(roundHalfEven(3.0L * V)) + qint64(11 - P) * 100000);
    c.kiloHertzExponent = DrawRange(qint64(roundHalfEven(0.3L * V)) + qint64(11 - P) * 30000);
    c.A = P / 10.7L * 100.0L;
    c.B = P / 11.1L * 0.5L * 100.0L;
    return c;
}

} // namespace orvex
