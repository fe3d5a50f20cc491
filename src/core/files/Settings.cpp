#include "Settings.h"

#include <QtEndian>

namespace orvex {

Settings::Settings(const FileStore &files, Reporter reportProblem)
    : m_files(files)
    , m_report(std::move(reportProblem))
{
}

void Settings::report(const QString &message) const
{
    if (m_report)
        m_report(message);
}

bool Settings::flag(const SettingFile &file) const
{
    return m_files.exists(file.path);
}

bool Settings::setFlag(const SettingFile &file, bool on) const
{
    const bool ok = on ? m_files.write(file.path, QByteArray()) : m_files.remove(file.path);
    if (!ok)
        report(m_files.lastError());
    return ok;
}

std::optional<QByteArray> Settings::readValue(const SettingFile &file, int length) const
{
    if (!m_files.exists(file.path))
        return std::nullopt;
    auto bytes = m_files.read(file.path, length);
    QString problem;
    if (!bytes)
        problem = QStringLiteral("The settings file %1 cannot be read.").arg(file.path);
    else if (bytes->size() < length)
        problem = QStringLiteral("The settings file %1 is damaged (%2 of %3 bytes).")
                      .arg(file.path).arg(bytes->size()).arg(length);
    if (problem.isEmpty())
        return bytes;
    if (!m_reported.contains(file.path)) {
        m_reported.insert(file.path);
        report(problem + QStringLiteral(" The default value is used."));
    }
    return std::nullopt;
}

int Settings::byte(const SettingFile &file) const
{
    const auto bytes = readValue(file, 1);
    return bytes ? quint8(bytes->at(0)) : file.defaultValue;
}

bool Settings::writeByte(const SettingFile &file, int value) const
{
    const char b = char(quint8(value));
    const bool ok = m_files.write(file.path, &b, 1);
    if (!ok)
        report(m_files.lastError());
    return ok;
}

qint32 Settings::integer(const SettingFile &file) const
{
    const auto bytes = readValue(file, 4);
    return bytes ? qFromLittleEndian<qint32>(bytes->constData()) : file.defaultValue;
}

bool Settings::writeInteger(const SettingFile &file, qint32 value) const
{
    char buf[4];
    qToLittleEndian(value, buf);
    const bool ok = m_files.write(file.path, buf, 4);
    if (!ok)
        report(m_files.lastError());
    return ok;
}

std::optional<QStringList> Settings::readLines(const SettingFile &file) const
{
    if (!m_files.exists(file.path))
        return std::nullopt;
    auto lines = m_files.readLines(file.path);
    if (!lines && !m_reported.contains(file.path)) {
        m_reported.insert(file.path);
        report(QStringLiteral("The file %1 cannot be read.").arg(file.path));
    }
    return lines;
}

QStringList Settings::lines(const SettingFile &file) const
{
    return readLines(file).value_or(QStringList());
}

QString Settings::line(const SettingFile &file) const
{
    const auto all = readLines(file);
    if (!all)
        return file.defaultLine;
    return all->isEmpty() ? QString() : all->first();
}

bool Settings::writeLines(const SettingFile &file, const QStringList &lines) const
{
    const bool ok = m_files.writeLines(file.path, lines);
    if (!ok)
        report(m_files.lastError());
    return ok;
}

bool Settings::remove(const SettingFile &file) const
{
    const bool ok = m_files.remove(file.path);
    if (!ok)
        report(m_files.lastError());
    return ok;
}

} // namespace orvex
