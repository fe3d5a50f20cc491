// SPDX-License-Identifier: GPL-3.0-or-later
// The settings readers on files of any content: a byte, an integer and a line file.
#include "FuzzDrive.h"
#include "core/files/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    fuzz::FuzzDrive &drive = fuzz::FuzzDrive::instance();
    const QList<QByteArray> parts = fuzz::pieces(fuzz::input(data, size), 4);
    drive.put(Setting::Limit.path, parts.at(0));
    drive.put(Setting::Language.path, parts.at(1));
    drive.put(Setting::RegisterDir.path, parts.at(2));
    drive.put(Setting::Appearance.path, parts.at(3));
    const Settings settings(drive.files());
    (void)settings.byte(Setting::Limit);
    (void)settings.integer(Setting::Language);
    (void)settings.line(Setting::RegisterDir);
    (void)settings.lines(Setting::Appearance);
    return 0;
}
