// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace orvex {

// Dates and times as the user's system writes them: short date, long time without a time-zone part.
namespace LocaleFormat {
QString shortDate(const QDate &date);
QString longTime(const QTime &time);
QString shortTime(const QTime &time); // hours and minutes
QString dateTime(const QDateTime &when); // short date, blank, long time
QString decimalPoint();
} // namespace LocaleFormat

} // namespace orvex
