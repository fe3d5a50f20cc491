// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTimeValue.h"

#include <cmath>

namespace orvex::DateTimeValue {

namespace {
const QDate epoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;
// A stored date beyond ten thousand years either side is damage; it reads as the epoch, as a
// value that is no number does, instead of overflowing the day count.
constexpr double farthestDay = 3652500.0;
} // namespace

double fromDateTime(const QDateTime &when)
{
    const qint64 days = epoch.daysTo(when.date());
    const double fraction = when.time().msecsSinceStartOfDay() / msPerDay;
    // Before the epoch the fraction counts away from zero, as the stored format does.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime toDateTime(double days)
{
    if (!std::isfinite(days) || std::fabs(days) > farthestDay)
        return QDateTime(epoch, QTime(0, 0));
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(fraction * msPerDay));
    qint64 d = qint64(whole);
    if (ms >= qint64(msPerDay)) {
        ms -= qint64(msPerDay);
        d += days >= 0 ? 1 : -1;
    }
    return QDateTime(epoch.addDays(d), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double dayOnly(double days)
{
    return std::trunc(days);
}

} // namespace orvex::DateTimeValue
