#include "ScanRegisters.h"

#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "core/files/SettingFiles.h"
#include "core/text/TextHelpers.h"

#include <QtEndian>

namespace orvex {

namespace {
constexpr int DaySize = 8;
} // namespace

ScanRegisters::ScanRegisters(const FileStore &files)
    : m_files(files)
    , m_fresh(files, Setting::FreshScanRegister.path)
    , m_day(files, Setting::DayScanRegister.path)
{
}

std::optional<ScanRegisters::State> ScanRegisters::read(double today, QString &problem) const
{
    State state;
    auto fresh = m_fresh.read();
    if (!fresh) {
        problem = m_fresh.damage();
        return std::nullopt;
    }
    state.fresh = std::move(*fresh);

    const QString &dayPath = Setting::RegisterDay.path;
    if (m_files.exists(dayPath)) {
        const auto bytes = m_files.read(dayPath, DaySize);
        if (!bytes || bytes->size() < DaySize) {
            problem = QStringLiteral("The scan register day %1 is damaged (%2 of %3 bytes). It was left unchanged.")
                          .arg(dayPath)
                          .arg(bytes ? bytes->size() : m_files.size(dayPath))
                          .arg(DaySize);
            return std::nullopt;
        }
        state.day = qFromLittleEndian<double>(bytes->constData());
    }

    // Of another day the register is deleted unread when the scan starts the new day.
    if (state.day == today) {
        auto records = m_day.read();
        if (!records) {
            problem = m_day.damage();
            return std::nullopt;
        }
        state.today = std::move(*records);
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

bool ScanRegisters::clearDay() const
{
    return m_files.remove(Setting::RegisterDayText.path) && m_files.remove(Setting::RegisterDay.path)
        && m_files.remove(Setting::DayScanRegister.path);
}

bool ScanRegisters::startDay(double today) const
{
    char day[DaySize];
    qToLittleEndian(today, day);
    const QString text = TextHelpers::FAZmenaFormat(LocaleFormat::shortDate(DateTimeValue::toDateTime(today).date()));
    return m_files.write(Setting::RegisterDay.path, day, DaySize)
        && m_files.write(Setting::DayScanRegister.path, QByteArray())
        && m_files.writeLines(Setting::RegisterDayText.path, {text});
}

} // namespace orvex
