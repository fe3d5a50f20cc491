#pragma once

#include "FileStore.h"
#include "SettingFiles.h"

#include <QSet>
#include <functional>

namespace orvex {

// Typed access to the settings files. A missing file gives the default. A byte or integer file that is
// too short, or any file that cannot be read, is reported once (naming the file) and gives the default,
// so that whoever reads it can carry on.
class Settings
{
public:
    using Reporter = std::function<void(const QString &message)>;

    Settings(const FileStore &files, Reporter reportProblem);

    const FileStore &files() const { return m_files; }

    bool flag(const SettingFile &file) const;
    bool setFlag(const SettingFile &file, bool on) const; // set creates an empty file, clear deletes
    int byte(const SettingFile &file) const;               // 0..255
    bool writeByte(const SettingFile &file, int value) const;
    qint32 integer(const SettingFile &file) const;
    bool writeInteger(const SettingFile &file, qint32 value) const;
    QString line(const SettingFile &file) const;           // first line
    QStringList lines(const SettingFile &file) const;      // all lines; empty when missing
    bool writeLines(const SettingFile &file, const QStringList &lines) const;
    bool remove(const SettingFile &file) const;

    void report(const QString &message) const;

private:
    std::optional<QByteArray> readValue(const SettingFile &file, int length) const;
    std::optional<QStringList> readLines(const SettingFile &file) const; // nullopt: missing or unreadable

    const FileStore &m_files;
    Reporter m_report;
    mutable QSet<QString> m_reported;
};

} // namespace orvex
