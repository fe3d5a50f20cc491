// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over files name other files: whatever they hold, reading them and mapping the path they
// name stays inside the drive root or is refused.
#include "FuzzDrive.h"
#include "core/files/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    fuzz::FuzzDrive &drive = fuzz::FuzzDrive::instance();
    const QList<QByteArray> parts = fuzz::pieces(fuzz::input(data, size), 2);
    drive.put(Setting::CurrentRecord.path, parts.at(0));
    drive.put(Setting::CurrentResults.path, parts.at(1));
    const Settings settings(drive.files());
    for (const SettingFile *file : {&Setting::CurrentRecord, &Setting::CurrentResults}) {
        const QString named = settings.line(*file);
        (void)drive.files().exists(named);
        (void)drive.files().nativePath(named);
    }
    return 0;
}
