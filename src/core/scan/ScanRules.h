// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScanRegisterRecord.h"

namespace orvex {

// The two repeat-measurement rules over the records of the scan registers. Dates are day counts
// (DateTimeValue); the identity is the results base name, matched exactly.
namespace ScanRules {

struct FreshScan
{
    bool noScanWithin12Days = true; // no fresh scan of the client within 12 days
    bool noScanWithinADay = true;   // none within 1 day, so this scan is a fresh one
};

// Over the fresh-scan register ("customerSc.dat").
FreshScan freshScan(const QList<ScanRegisterRecord> &records, const QString &identity, double now);

// Over the scan register of the day ("DataHodAlSc.dat"): true when the client was not
// scanned within K × 0.007 days.
bool repeatGapPassed(const QList<ScanRegisterRecord> &records, const QString &identity, double now, int repeatGapUnits);

} // namespace ScanRules

} // namespace orvex
