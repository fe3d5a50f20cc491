// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsValues.h"

#include "SettingsChecks.h"
#include "core/files/Settings.h"

#include <functional>

namespace orvex::SettingsStore {

namespace {

// A byte setting that has no file at its neutral value.
bool writeOrRemove(Settings &settings, const SettingFile &file, int value, int neutral)
{
    // Maps between the settings files and SettingsValues. read gathers every setting the window
    // shows. Each write function covers one part of the window's save and runs its writes through
    // inOrder, which stops at the first failure, so files written by earlier steps stay changed
    // when false is returned. Settings at their neutral value, or with empty text, are deleted
    // instead of written.
    return value == neutral ? settings.remove(file) : settings.writeByte(file, value);
}

// A line setting: the text as its only line, or no file when it is empty.
bool writeLineOrRemove(Settings &settings, const SettingFile &file, const QString &text)
{
    // Empty text deletes the file instead of storing an empty line.
    return text.isEmpty() ? settings.remove(file) : settings.writeLines(file, {text});
}

// The steps in order until the first that fails.
bool inOrder(std::initializer_list<std::function<bool()>> steps)
{
    // Each step is a lambda, so no step after a failure is called and its file stays untouched.
    for (const auto &step : steps) {
        if (!step())
            return false;
    }
    return true;
}

} // namespace

SettingsValues read(const Settings &settings)
{
    SettingsValues v;
    v.language = settings.integer(Setting::Language);
    // Read through storedLine, so a missing file gives empty text instead of the setting's
    // default.
    v.exportDir = storedLine(settings, Setting::ExportDir);
    v.registerDir = storedLine(settings, Setting::RegisterDir);

    v.sAfterDate = settings.flag(Setting::SAfterDate);
    v.sAtEnd = settings.flag(Setting::SAtEnd);
    v.exportSubdirs = settings.flag(Setting::ExportSubdirs);
    v.openLast = settings.flag(Setting::OpenLast);
    v.sortOutputs = settings.flag(Setting::SortOutputs);
    v.newFirmware = settings.flag(Setting::NewFirmware);
    v.yearFirst = settings.flag(Setting::YearFirst);
    v.asciiNames = settings.flag(Setting::AsciiNames);
    v.smallerWindows = settings.flag(Setting::SmallerWindows);
    v.darkColor = settings.flag(Setting::DarkColor);
    v.protocolSummary = settings.flag(Setting::ProtocolSummary);
    v.slowPc = settings.flag(Setting::SlowPc);
    v.exportDrellix = settings.flag(Setting::ExportDrellix);
    v.exportZentar = settings.flag(Setting::ExportZentar);
    // Read for display only; writeOptions has no entry for it.
    v.animal = settings.flag(Setting::Animal);
    // The file stores the hidden state, so the value is inverted here and again when it is
    // written.
    v.methodVisible = !settings.flag(Setting::MethodHidden);
    v.electrodes = settings.flag(Setting::Electrodes);

    v.batchLayout = settings.byte(Setting::BatchLayout);
    v.defaultMinutes = settings.byte(Setting::DefaultMinutes);
    v.plusMinutes = settings.byte(Setting::PlusMinutes);
    v.exportMinutes = settings.byte(Setting::ExportMinutes);
    v.fontSize = settings.byte(Setting::FontScale);
    v.limit = settings.byte(Setting::Limit);
    v.backupReminderDays = settings.byte(Setting::BackupReminderDays);
    v.comPort = storedLine(settings, Setting::ComPort);
    // The sensitivity stays unset unless this flag reads true. writeOptions then leaves its file
    // alone, and the bar keeps its position.
    if (settings.flag(Setting::Sensitivity))
        v.sensitivity = settings.byte(Setting::Sensitivity);
    return v;
}

bool writeNumbers(Settings &settings, const SettingsValues &v)
{
    // A COM text outside "1" to "99", such as "0" or an empty text, deletes the port file.
    const bool comStored = SettingsChecks::isComPort(v.comPort);
    // Font size, limit and layout are always written. The three minutes settings and the reminder
    // days delete their files when they equal the default value from each setting's definition.
    return inOrder({
        [&] { return settings.writeByte(Setting::FontScale, v.fontSize); },
        [&] { return settings.writeByte(Setting::Limit, v.limit); },
        [&] { return settings.writeByte(Setting::BatchLayout, v.batchLayout); },
        [&] { return writeOrRemove(settings, Setting::DefaultMinutes, v.defaultMinutes,
                                   Setting::DefaultMinutes.defaultValue); },
        [&] { return writeOrRemove(settings, Setting::PlusMinutes, v.plusMinutes, Setting::PlusMinutes.defaultValue); },
        [&] { return writeOrRemove(settings, Setting::ExportMinutes, v.exportMinutes,
                                   Setting::ExportMinutes.defaultValue); },
        [&] { return comStored ? settings.writeLines(Setting::ComPort, {v.comPort})
                               : settings.remove(Setting::ComPort); },
        [&] { return writeOrRemove(settings, Setting::BackupReminderDays, v.backupReminderDays,
                                   Setting::BackupReminderDays.defaultValue); },
    });
}

bool writeExportDirectory(Settings &settings, const QString &directory, bool subdirs)
{
    // With an empty directory the sub-directory switch is written off, whatever subdirs says.
    return inOrder({
        [&] { return writeLineOrRemove(settings, Setting::ExportDir, directory); },
        [&] { return settings.setFlag(Setting::ExportSubdirs, subdirs && !directory.isEmpty()); },
    });
}

bool needsFirmwareConfirmation(const Settings &settings, const SettingsValues &values)
{
    // True only for a change from off to on; an option already stored as on needs no confirmation.
    return values.newFirmware && !settings.flag(Setting::NewFirmware);
}

bool writeOptions(Settings &settings, const SettingsValues &v)
{
    // Written in this order; a failed flag stops the rest, including the sensitivity.
    const std::pair<const SettingFile &, bool> options[] = {
        {Setting::NewFirmware, v.newFirmware},
        {Setting::YearFirst, v.yearFirst},
        {Setting::ProtocolSummary, v.protocolSummary},
        {Setting::DarkColor, v.darkColor},
        {Setting::SmallerWindows, v.smallerWindows},
        {Setting::SlowPc, v.slowPc},
        {Setting::AsciiNames, v.asciiNames},
        {Setting::OpenLast, v.openLast},
        {Setting::SortOutputs, v.sortOutputs},
        {Setting::MethodHidden, !v.methodVisible},
        {Setting::SAfterDate, v.sAfterDate},
        {Setting::SAtEnd, v.sAtEnd},
        {Setting::ExportDrellix, v.exportDrellix},
        {Setting::ExportZentar, v.exportZentar},
        {Setting::Electrodes, v.electrodes},
    };
    for (const auto &[file, on] : options) {
        if (!settings.setFlag(file, on))
            return false;
    }
    // Without a sensitivity value this succeeds without writing anything.
    return !v.sensitivity || settings.writeByte(Setting::Sensitivity, *v.sensitivity);
}

bool writeRegisterDirectory(Settings &settings, const QString &directory)
{
    return writeLineOrRemove(settings, Setting::RegisterDir, directory);
}

QString storedLine(const Settings &settings, const SettingFile &file)
{
    return settings.files().exists(file.path) ? settings.line(file) : QString();
}

} // namespace orvex::SettingsStore
