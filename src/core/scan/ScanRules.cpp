// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanRules.h"

namespace orvex::ScanRules {

namespace {
// Applies the two repeat rules by checking every record of the client. Only exact identity matches
// count, and a time exactly on a window's edge counts as inside it.
constexpr double FreshDays = 1.0;
constexpr double RebuildDays = 12.0;
constexpr double GapUnit = 0.007; // days: 10 minutes 4.8 seconds
} // namespace

FreshScan freshScan(const QList<ScanRegisterRecord> &records, const QString &identity, double now)
{
    FreshScan result;
    for (const ScanRegisterRecord &record : records) {
        if (record.identity != identity)
            continue;
        // One record can clear both flags: with now at 100, a record at 99.5 is within 12 days and
        // within a day.
        if (record.scanTime >= now - RebuildDays)
            result.noScanWithin12Days = false;
        if (record.scanTime >= now - FreshDays)
            result.noScanWithinADay = false;
    }
    return result;
}

bool repeatGapPassed(const QList<ScanRegisterRecord> &records, const QString &identity, double now, int repeatGapUnits)
{
    // With repeatGapUnits 3 the window is 0.021 days, about 30 minutes 14 seconds back from now.
    const double since = now - repeatGapUnits * GapUnit;
    for (const ScanRegisterRecord &record : records) {
        if (record.identity == identity && record.scanTime >= since)
            return false;
    }
    return true;
}

} // namespace orvex::ScanRules
