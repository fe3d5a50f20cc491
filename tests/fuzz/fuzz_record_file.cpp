// SPDX-License-Identifier: GPL-3.0-or-later
// The client record reader on any text, and the checks of the file names it learns.
#include "FuzzDrive.h"
#include "core/clients/ClientLoading.h"
#include "core/clients/ClientRecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    fuzz::FuzzDrive &drive = fuzz::FuzzDrive::instance();
    const QString path = QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Fuzz Client 01011970.txt");
    drive.put(path, fuzz::input(data, size));
    const auto record = readClientRecord(drive.files(), path);
    if (record.ok()) {
        for (const QString &name : {record->recordBaseName, record->exportSubdir, record->exportPrefix,
                                    record->resultsBaseName})
            (void)ClientLoading::isUsableName(name);
        (void)record->birthDay();
        (void)clientRecordLines(*record);
    }
    return 0;
}
