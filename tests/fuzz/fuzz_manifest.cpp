// SPDX-License-Identifier: GPL-3.0-or-later
// A backup's manifest, on texts of any content: read, written again, and read back the same.
#include "FuzzDrive.h"
#include "core/backup/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    const std::optional<Manifest> manifest = Manifest::fromJson(fuzz::input(data, size));
    if (!manifest)
        return 0;
    const std::optional<Manifest> again = Manifest::fromJson(manifest->toJson());
    if (!again || again->files.size() != manifest->files.size() || again->roots != manifest->roots
        || again->dirs != manifest->dirs)
        __builtin_trap(); // what was accepted once must read back
    return 0;
}
