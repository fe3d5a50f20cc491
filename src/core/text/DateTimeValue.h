// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace orvex {

// Date-times stored in files: days since 30 December 1899 with the time of day as fraction.
namespace DateTimeValue {
double fromDateTime(const QDateTime &when);
QDateTime toDateTime(double days);
double dayOnly(double days); // the whole day, time cut off
} // namespace DateTimeValue

} // namespace orvex
