// SPDX-License-Identifier: GPL-3.0-or-later
// The results-file reader on a file of any length and content, from memory: the record is read
// from the bytes as it would be from the file, without a round through the disk per input.
#include "FuzzDrive.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvex;
    static const QString path = ResultsFile::pathFor(QStringLiteral("197001011"));
    // Short inputs are stretched to the record's size now and then, so that whole records get read too.
    QByteArray bytes = fuzz::input(data, size);
    if (!bytes.isEmpty() && bytes.at(0) == 'R')
        bytes = bytes.leftJustified(ResultsRecord::RecordSize, '\0', true);
    // One record for the whole run, as the program keeps one: a failed read must leave it as it was,
    // and short inputs then cost no allocation of a whole record.
    static ResultsRecord record;
    (void)ResultsFile::read(bytes, path, record);
    (void)record.measurementCount();
    (void)record.selectedSlot();
    return 0;
}
