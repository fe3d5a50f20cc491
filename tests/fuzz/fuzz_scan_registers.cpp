// SPDX-License-Identifier: GPL-3.0-or-later
// The repeat-measurement registers of any content: read, and the day decided, without a crash.
#include "FuzzDrive.h"
#include "core/files/SettingFiles.h"
#include "core/scan/ScanRegisters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    fuzz::FuzzDrive &drive = fuzz::FuzzDrive::instance();
    const QList<QByteArray> parts = fuzz::pieces(fuzz::input(data, size), 3);
    const SettingFile *files[] = {&Setting::FreshScanRegister, &Setting::DayScanRegister, &Setting::RegisterDay};
    for (int i = 0; i < 3; ++i) {
        if (parts.at(i).startsWith('-'))
            drive.remove(files[i]->path); // a missing file is a case of its own
        else
            drive.put(files[i]->path, parts.at(i));
    }
    const ScanRegisters registers(drive.files());
    (void)registers.read(46000.0);
    return 0;
}
