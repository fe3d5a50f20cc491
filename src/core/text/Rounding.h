// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4): the rounding of every computed number.
double roundHalfEven(double value);
long double roundHalfEven(long double value);

// Trunc of a stored number toward zero; a value that is no number or out of range counts as 0.
qint64 wholePart(double value);

// The value with exactly `decimals` decimals and a full stop, rounded ties to even at the last
// decimal, without leading blanks and whatever the system locale: formatFixed(2.5, 0) == "2".
QString formatFixed(double value, int decimals);

} // namespace orvex
