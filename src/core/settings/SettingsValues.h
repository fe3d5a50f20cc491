// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

#include <optional>

namespace orvex {

class Settings;
struct SettingFile;

// Every setting the settings window edits, as its controls hold it.
struct SettingsValues
{
    int language = 0;

    // Scroll bars and choices.
    int fontSize = 8;
    int limit = 80;
    int batchLayout = 0;    // 0 "X", 1 "[", 2 "Σ"
    int defaultMinutes = 5; // neutral value: no file
    int plusMinutes = 0;    // neutral value: no file
    int exportMinutes = 0;  // neutral value: no file
    std::optional<int> sensitivity; // none: no file, the bar keeps its position
    int backupReminderDays = 7;     // 0: no reminder; default value: no file
    bool electrodes = false;        // method of measurement

    // Texts.
    QString comPort;
    QString exportDir;
    QString registerDir;

    // Options.
    bool exportSubdirs = false;
    bool sAfterDate = false;
    bool sAtEnd = false;
    bool sortOutputs = false;
    bool openLast = false;
    bool protocolSummary = false;
    bool asciiNames = false;
    bool smallerWindows = false;
    bool slowPc = false;
    bool darkColor = false;
    bool yearFirst = false;
    bool newFirmware = false;
    bool methodVisible = true;
    bool exportDrellix = false;
    bool exportZentar = false;
    bool animal = false; // shown, never saved
};

// Reading and writing the settings files in the order of the settings window's save. Every write
// that fails is reported by the settings layer and stops the step: false.
namespace SettingsStore {

SettingsValues read(const Settings &settings);

// Font size, limit, block layout; the minutes, deleted at their neutral values; the COM port,
// deleted unless it is a valid number; the backup reminder's days, deleted at the default.
bool writeNumbers(Settings &settings, const SettingsValues &values);

// The export base directory (normalised, checked) with its sub-directory switch; both deleted
// when the directory is empty.
bool writeExportDirectory(Settings &settings, const QString &directory, bool subdirs);

// True when the new firmware is being switched on: the user must confirm it first.
bool needsFirmwareConfirmation(const Settings &settings, const SettingsValues &values);

// The options, the method and the sensitivity.
bool writeOptions(Settings &settings, const SettingsValues &values);

// The register directory (normalised, checked; empty deletes it).
bool writeRegisterDirectory(Settings &settings, const QString &directory);

// The first line of a line setting as stored: empty when there is no file, whatever its default.
QString storedLine(const Settings &settings, const SettingFile &file);

} // namespace SettingsStore

} // namespace orvex
