// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>
#include <optional>

namespace orvex {

class FileStore;

// The tuning files of the scan: each a text file whose first line begins with a whole number, of which
// the low 8 bits count. A missing file gives the default.
struct ScanOverrides
{
    int baseSensitivity = 2;  // C, base sensitivity ("zSitl2Sc.dll"); 0 is taken as 1
    int repeatGapUnits = 1;   // K: repeat gap in units of 0.007 days ("zPocHOD.dll")
    int maxMeasurements = 30; // M: measurements kept ("zPocEntrSc.dll")

    // The three files; an error naming the file when one cannot be read or does not begin with a
    // whole number.
    static Expected<ScanOverrides> read(const FileStore &files);

    // The low 8 bits of the whole number at the start of the line (blanks before it allowed).
    static std::optional<int> parseFirstLine(const QString &line);
};

} // namespace orvex
