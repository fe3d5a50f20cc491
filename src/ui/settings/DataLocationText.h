#pragma once

namespace orvex::DataLocationText {

// Catalogue numbers of the data location window's texts.
inline constexpr int Caption = 9760;          // "Data and code page"
inline constexpr int Place = 9761;            // "Data location:"
inline constexpr int ChooseAnother = 9762;
inline constexpr int NewEmpty = 9763;
inline constexpr int CodePage = 9764;
inline constexpr int Automatic = 9765;        // %1 the code page of the locale
inline constexpr int UseAndRestart = 9766;
inline constexpr int FoundPrefix = 9767;      // %1 clients, %2 measurements
inline constexpr int FoundCopied = 9768;
inline constexpr int FoundDrives = 9769;
inline constexpr int FoundEmpty = 9770;
inline constexpr int PlaceQuestion = 9771;    // %1 the new place, %2 the current one
inline constexpr int SettingsCommand = 9772;  // "Data…" in the settings window
inline constexpr int RestartFailed = 9773;
inline constexpr int CodePageQuestion = 9774; // %1 the code page
inline constexpr int NamePlace = 9775;        // for screen readers
inline constexpr int NameCodePage = 9776;
inline constexpr int NameFound = 9777;

} // namespace orvex::DataLocationText
