// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScanRegisterRecord.h"

#include <optional>

namespace orvex {

// The state files of the repeat-measurement rules in the data directory: the fresh-scan register
// "customerSc.dat", and the scan register of the day "DataHodAlSc.dat" with its day "DataHodNSc.dat"
// (an 8-byte date-time holding a whole day) and that day as text "DataHodinovSc.dat" (for people only).
class ScanRegisters
{
public:
    explicit ScanRegisters(FileStore &files);

    // What the files say before a scan, read without writing anything.
    struct State
    {
        QList<ScanRegisterRecord> fresh; // the fresh-scan register
        std::optional<double> day;       // the day of the scan register; nullopt when there is none
        QList<ScanRegisterRecord> today; // the scan register when it belongs to `today`, else empty
    };
    // An error naming the file when one is damaged or unreadable.
    Expected<State> read(double today) const;

    ScanRegisterFile &freshRegister() { return m_fresh; }
    ScanRegisterFile &dayRegister() { return m_day; }

    bool dayExists() const;
    bool dayRegisterExists() const;
    // The files of a new day: the day file, the scan register holding the records given (bytes of
    // ScanRegisterRecord records) and the day text, in this order.
    QList<FileStore::Replacement> dayStart(double today, const QByteArray &records) const;

private:
    FileStore &m_files;
    ScanRegisterFile m_fresh;
    ScanRegisterFile m_day;
};

} // namespace orvex
