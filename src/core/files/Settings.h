// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileStore.h"
#include "SettingFiles.h"

#include <QSet>

namespace orvex {

// Hears of the settings files that failed, so that the ui can tell the user.
class SettingsObserver
{
public:
    virtual ~SettingsObserver() = default;
    virtual void settingsProblem(const Error &error) = 0;
};

// Typed access to the settings files. A missing file gives the default. A byte or integer file that is
// too short, or any file that cannot be read, is reported once to the observer and gives the default,
// so that whoever reads it can carry on. A write that fails is reported to the observer, which is the
// only place its error goes; the write says no more than whether it was done.
class Settings
{
public:
    explicit Settings(FileStore &files);

    const FileStore &files() const { return m_files; }
    // Who hears of the failures; none: nobody learns why.
    void setObserver(SettingsObserver *observer) { m_observer = observer; }

    bool flag(const SettingFile &file) const;
    bool setFlag(const SettingFile &file, bool on); // set creates an empty file, clear deletes
    int byte(const SettingFile &file) const;          // 0..255
    bool writeByte(const SettingFile &file, int value);
    qint32 integer(const SettingFile &file) const;
    bool writeInteger(const SettingFile &file, qint32 value);
    QString line(const SettingFile &file) const;      // first line
    QStringList lines(const SettingFile &file) const; // all lines; empty when missing
    bool writeLines(const SettingFile &file, const QStringList &lines);
    bool remove(const SettingFile &file);

    // Tells the observer; for the steps built on the settings files (the hand-over files).
    void report(const Error &error) const;

private:
    bool reported(const Outcome &outcome) const;
    void reportOnce(const Error &error) const;
    std::optional<QByteArray> readValue(const SettingFile &file, int length) const;
    std::optional<QStringList> readLines(const SettingFile &file) const; // nullopt: missing or unreadable

    FileStore &m_files;
    SettingsObserver *m_observer = nullptr;
    mutable QSet<QString> m_reported;
};

} // namespace orvex
