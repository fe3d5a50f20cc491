// The pathogen list of any content, looked up for a few output entries in both groupings.
#include "FuzzDrive.h"
#include "core/analysis/PathogenLookup.h"
#include "core/files/SettingFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    const fuzz::FuzzDrive &drive = fuzz::FuzzDrive::instance();
    drive.put(Setting::PathogenList.path, fuzz::input(data, size));
    const QList<PathogenLookup::Entry> entries{{0.5, 90}, {7.83, 100}, {750, 85}, {2500, 80}, {1000000, 81}};
    for (const auto grouping : {PathogenLookup::Grouping::ByEntry, PathogenLookup::Grouping::ByPathogen})
        (void)PathogenLookup::run(drive.files(), entries, grouping);
    return 0;
}
