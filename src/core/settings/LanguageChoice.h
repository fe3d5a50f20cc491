// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class FileStore;
class Settings;

// The language stored for the next start and the manual of that language on the desktop.
namespace LanguageChoice {

inline constexpr int Count = 5; // 0 cs, 1 en, 2 de, 3 sv, 4 ru

// A failure is reported by the settings layer: false.
bool write(Settings &settings, int language);

// File name of the manual of a language in the data directory; English for the languages without one.
QString manualName(int language);

// Replaces any manual on the desktop (a real directory) by the one of the language. A manual that
// is missing or cannot be copied leaves the desktop without one; only a missing desktop is an error.
Outcome placeManual(FileStore &files, const QString &desktopDir, int language);

} // namespace LanguageChoice

} // namespace orvex
