// SPDX-License-Identifier: GPL-3.0-or-later
// The pathogen list of any content, looked up for a few output entries in both groupings, from
// memory: the list is parsed from the bytes as it would be from the file, without a round through
// the disk per input. Every line is made, as a view scrolled to the end would make it.
#include "FuzzDrive.h"
#include "core/analysis/PathogenLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    const QByteArray bytes = fuzz::input(data, size);
    const QList<PathogenLookup::Entry> entries{{0.5, 90}, {7.83, 100}, {750, 85}, {2500, 80}, {1000000, 81}};
    for (const auto grouping : {PathogenLookup::Grouping::ByEntry, PathogenLookup::Grouping::ByPathogen})
        (void)PathogenLookup::lookUp(bytes, entries, grouping).matches.lines();
    return 0;
}
