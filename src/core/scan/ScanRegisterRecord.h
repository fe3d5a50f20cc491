// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileStore.h"

#include <QList>

namespace orvex {

// One record of the scan registers: who was scanned and when.
// 96 bytes: a length-prefixed code-page text of at most 80 characters, padding, and at offset 88
// the date-time of the scan as a day count.
struct ScanRegisterRecord
{
    static constexpr int Size = 96;
    static constexpr int MaxName = 80;

    QString identity;      // client identity (results base name)
    double scanTime = 0.0; // date-time of the scan

    QByteArray encode() const;
    static ScanRegisterRecord decode(const char *bytes);
};

// A register file of ScanRegisterRecord records. A file whose size is not a whole number of records is
// damaged: it is reported, never rewritten.
class ScanRegisterFile
{
public:
    ScanRegisterFile(FileStore &files, QString path);

    QString path() const { return m_path; }

    // The records; an empty list for a missing file.
    Expected<QList<ScanRegisterRecord>> read() const;
    // The file's bytes as they are plus one record: what the file is rewritten with to append it.
    Expected<QByteArray> withRecord(const ScanRegisterRecord &record) const;

private:
    FileStore &m_files;
    QString m_path;
};

} // namespace orvex
