// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanRegisters.h"

#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "core/text/TextHelpers.h"

#include <QtEndian>

namespace orvex {

namespace {
// Reads the repeat-rule registers into one State and builds the replacements that start a new day,
// without writing anything itself. The fresh register is read first. The day file then decides
// whether the day register is read at all, so a register left from an earlier day is never parsed.
constexpr int DaySize = 8;
} // namespace

ScanRegisters::ScanRegisters(FileStore &files)
    : m_files(files)
    , m_fresh(files, Setting::FreshScanRegister.path)
    , m_day(files, Setting::DayScanRegister.path)
{
}

Expected<ScanRegisters::State> ScanRegisters::read(double today) const
{
    State state;
    auto fresh = m_fresh.read();
    if (!fresh)
        return fresh.error();
    state.fresh = std::move(fresh.value());

    const QString &dayPath = Setting::RegisterDay.path;
    if (m_files.exists(dayPath)) {
        const auto bytes = m_files.read(dayPath, DaySize);
        if (!bytes)
            return Error{Problem::RegisterUnreadable, dayPath, bytes.error().detail, bytes.error().fault};
        // A day file shorter than 8 bytes is damage, and the detail gives both sizes, for example
        // "5 B / 8 B".
        if (bytes->size() < DaySize)
            return Error{Problem::RegisterDamaged, dayPath,
                         QStringLiteral("%1 B / %2 B").arg(bytes->size()).arg(DaySize)};
        state.day = qFromLittleEndian<double>(bytes->constData());
    }

    // Of another day the register is deleted unread when the scan starts the new day.
    if (state.day == today) {
        // Reached only when the day file holds today. Without a day file the empty optional
        // compares unequal, so today stays an empty list.
        auto records = m_day.read();
        if (!records)
            return records.error();
        state.today = std::move(records.value());
    }
    return state;
}

bool ScanRegisters::dayExists() const
{
    return m_files.exists(Setting::RegisterDay.path);
}

bool ScanRegisters::dayRegisterExists() const
{
    return m_files.exists(Setting::DayScanRegister.path);
}

QList<FileStore::Replacement> ScanRegisters::dayStart(double today, const QByteArray &records) const
{
    QByteArray day(DaySize, Qt::Uninitialized);
    // The day is stored as a raw little-endian double, the same form that is read back at 225.
    qToLittleEndian(today, day.data());
    // The readable copy is the locale's short date with its separators turned into underscores.
    const QString text =
        TextHelpers::separatorsToUnderscores(LocaleFormat::shortDate(DateTimeValue::toDateTime(today).date()));
    return {{Setting::RegisterDay.path, day},
            {Setting::DayScanRegister.path, records},
            {Setting::RegisterDayText.path, CodePage::encodeLines({text})}};
}

} // namespace orvex
