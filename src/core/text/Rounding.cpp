// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace orvex {

namespace {

template<typename Real>
Real halfEven(Real value)
{
    // x - trunc(x) is exact, so a tie is recognised exactly; halving a tie is exact as well.
    if (std::fabs(value - std::trunc(value)) == Real(0.5))
        return Real(2) * std::round(value / Real(2));
    return std::round(value);
}

} // namespace

double roundHalfEven(double value)
{
    return halfEven(value);
}

long double roundHalfEven(long double value)
{
    return halfEven(value);
}

qint64 wholePart(double value)
{
    constexpr double limit = 9.0e18;
    return std::isfinite(value) && std::fabs(value) < limit ? qint64(std::trunc(value)) : 0;
}

QString formatFixed(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    // The shortest exact expansion of a double has at most 309 integer digits.
    std::string buffer(size_t(320 + decimals), '\0');
    // to_chars rounds the exact binary value, ties to even, and ignores the C locale.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    // A small negative value that rounds to zero is plain zero, not "-0.00".
    const auto zeroDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); };
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.cbegin() + 1, text.cend(), zeroDigit))
        text.remove(0, 1);
    return text;
}

} // namespace orvex
