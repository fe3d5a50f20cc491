#include "ScanRules.h"

namespace orvex::ScanRules {

namespace {
constexpr double FreshDays = 1.0;
constexpr double RebuildDays = 12.0;
constexpr double GapUnit = 0.007; // days: 10 minutes 4.8 seconds
} // namespace

FreshScan freshScan(const QList<Hodinovka> &records, const QString &identity, double now)
{
    FreshScan result;
    for (const Hodinovka &record : records) {
        if (record.Hjmeno != identity)
            continue;
        if (record.Hhodina >= now - RebuildDays)
            result.delenezmesic = false;
        if (record.Hhodina >= now - FreshDays)
            result.deleneztri = false;
    }
    return result;
}

bool repeatGapPassed(const QList<Hodinovka> &records, const QString &identity, double now, int KolikHOD)
{
    const double since = now - KolikHOD * GapUnit;
    for (const Hodinovka &record : records) {
        if (record.Hjmeno == identity && record.Hhodina >= since)
            return false;
    }
    return true;
}

} // namespace orvex::ScanRules
