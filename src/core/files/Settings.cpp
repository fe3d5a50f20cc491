// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QtEndian>

namespace orvex {

namespace {

// Width of an integer settings file: a qint32 kept as four little-endian bytes.
constexpr int IntegerSize = 4;

} // namespace

Settings::Settings(FileStore &files)
    : m_files(files)
{
}

// Does nothing while no observer is set. Unlike reportOnce, it tells the same path every time it
// is called.
void Settings::report(const Error &error) const
{
    if (m_observer)
        m_observer->settingsProblem(error);
}

// Passes a failure on to report and hands back only whether the outcome succeeded.
bool Settings::reported(const Outcome &outcome) const
{
    if (!outcome.ok())
        report(outcome.error());
    return outcome.ok();
}

// A damaged file is read again and again while the program runs: it is told once. A read before
// anyone listens (the language, before the first window) is told at the next read.
void Settings::reportOnce(const Error &error) const
{
    if (!m_observer || m_reported.contains(error.path))
        return;
    m_reported.insert(error.path);
    report(error);
}

bool Settings::flag(const SettingFile &file) const
{
    return m_files.exists(file.path);
}

bool Settings::setFlag(const SettingFile &file, bool on)
{
    return reported(on ? m_files.replace(file.path, QByteArray()) : m_files.erase(file.path));
}

// A missing file gives nullopt without any report, so the caller quietly takes the default. A read
// error or a file shorter than length is reported once per path.
std::optional<QByteArray> Settings::readValue(const SettingFile &file, int length) const
{
    if (!m_files.exists(file.path))
        return std::nullopt;
    auto bytes = m_files.read(file.path, length);
    if (!bytes) {
        reportOnce({Problem::SettingsUnreadable, file.path, bytes.error().detail, bytes.error().fault});
        return std::nullopt;
    }
    if (bytes->size() < length) {
        // Example: a one-byte file read as an integer gives the detail "1 B / 4 B".
        reportOnce({Problem::SettingsDamaged, file.path, QStringLiteral("%1 B / %2 B").arg(bytes->size()).arg(length)});
        return std::nullopt;
    }
    return std::move(bytes.value());
}

int Settings::byte(const SettingFile &file) const
{
    const auto bytes = readValue(file, 1);
    // The byte is taken unsigned, so 0xFF reads as 255, not -1.
    return bytes ? quint8(bytes->at(0)) : file.defaultValue;
}

bool Settings::writeByte(const SettingFile &file, int value)
{
    // Only the low eight bits are kept, so 300 is written as 44.
    const char b = char(quint8(value));
    return reported(m_files.replace(file.path, &b, 1));
}

qint32 Settings::integer(const SettingFile &file) const
{
    const auto bytes = readValue(file, IntegerSize);
    // Example: the bytes 2C 01 00 00 read as 300.
    return bytes ? qFromLittleEndian<qint32>(bytes->constData()) : file.defaultValue;
}

bool Settings::writeInteger(const SettingFile &file, qint32 value)
{
    char buf[IntegerSize];
    qToLittleEndian(value, buf);
    return reported(m_files.replace(file.path, buf, IntegerSize));
}

std::optional<QStringList> Settings::readLines(const SettingFile &file) const
{
    if (!m_files.exists(file.path))
        return std::nullopt;
    auto lines = m_files.readLines(file.path);
    if (!lines) {
        reportOnce({Problem::SettingsUnreadable, file.path, lines.error().detail, lines.error().fault});
        return std::nullopt;
    }
    return std::move(lines.value());
}

QStringList Settings::lines(const SettingFile &file) const
{
    // Missing and unreadable files both give an empty list; the file's defaultLine is not used
    // here, unlike in line().
    return readLines(file).value_or(QStringList());
}

QString Settings::line(const SettingFile &file) const
{
    const auto all = readLines(file);
    if (!all)
        return file.defaultLine;
    // A file that exists but holds no lines gives an empty string, not defaultLine; only a missing
    // or unreadable file gives the default.
    return all->isEmpty() ? QString() : all->first();
}

bool Settings::writeLines(const SettingFile &file, const QStringList &lines)
{
    return reported(m_files.replaceLines(file.path, lines));
}

bool Settings::remove(const SettingFile &file)
{
    return reported(m_files.erase(file.path));
}

} // namespace orvex
