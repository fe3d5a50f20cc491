#pragma once

namespace orvex::SettingsText {

// Catalogue numbers of the settings window's messages.
inline constexpr int Caption = 400;            // "Setting"
inline constexpr int ExportPathHelp = 403;     // how to enter the export directory
inline constexpr int ComputerSetup = 433;      // display settings the windows need
inline constexpr int ScanAdvice = 41;          // how often to scan
inline constexpr int WrongComPort = 122;
inline constexpr int HoldElectrodes = 426;
inline constexpr int NewFirmwareQuestion = 807;
inline constexpr int RegisterMovedQuestion = 808;
inline constexpr int DocumentNotOpened = 9402; // %1 the document or address
inline constexpr int LanguageChoice = 9403;    // what the language picture opens, for screen readers

// Prefixes naming the refused field before message 401.
inline constexpr const char *ExportDirPrefix = "DIR: ";
inline constexpr const char *RegisterDirPrefix = "DBZ: ";

} // namespace orvex::SettingsText
