// SPDX-License-Identifier: GPL-3.0-or-later
// A restore's check of a backup archive, on archives of any content opened from memory: whatever an
// archive holds, the check accepts it or says why not, and reads no more than it states.
#include "FuzzDrive.h"
#include "core/backup/ArchiveCheck.h"

#include <zip.h>

namespace {

// Small, so that an archive that claims more is refused quickly.
constexpr qint64 UnpackedLimit = qint64(1) << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return 0;
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        return 0;
    }
    const Expected<ArchiveCheck::Checked> checked =
        ArchiveCheck::check(archive, QStringLiteral("/fuzz/backup.zip"), UnpackedLimit);
    if (checked && checked->unpackedBytes > UnpackedLimit)
        __builtin_trap(); // the limit was passed over
    zip_discard(archive);
    zip_error_fini(&error);
    return 0;
}
