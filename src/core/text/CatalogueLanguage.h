// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace orvex {

// The catalogue's languages (0 cs, 1 en, 2 de, 3 sv, 4 ru) as the system's locales name them.
namespace CatalogueLanguage {

inline constexpr int English = 1;

// False for a number the catalogue has no column for.
bool isKnown(int language);
// The locale language of a known language.
QLocale::Language localeLanguage(int language);
// The number format the screen shows in the language: its locale's, or the system's for a number
// the catalogue has no column for.
QLocale numberLocale(int language);
// The catalogue's language of the locale; English when the catalogue lacks the locale's language.
int ofLocale(const QLocale &locale);

} // namespace CatalogueLanguage

} // namespace orvex
