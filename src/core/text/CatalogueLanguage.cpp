// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueLanguage.h"

#include "Catalogue.h"

#include <algorithm>
#include <iterator>

namespace orvex::CatalogueLanguage {

namespace {

// Listed in column order, so a language's position here is its catalogue number.
constexpr QLocale::Language LocaleLanguages[] = {QLocale::Czech, QLocale::English, QLocale::German,
                                                 QLocale::Swedish, QLocale::Russian};
// Keeps the table and the catalogue's column count the same length.
static_assert(std::size(LocaleLanguages) == Catalogue::LanguageCount);

} // namespace

bool isKnown(int language)
{
    return language >= 0 && language < Catalogue::LanguageCount;
}

QLocale::Language localeLanguage(int language)
{
    // Indexes the table directly, so the number must first pass isKnown.
    return LocaleLanguages[language];
}

QLocale numberLocale(int language)
{
    return isKnown(language) ? QLocale(localeLanguage(language)) : QLocale::system();
}

int ofLocale(const QLocale &locale)
{
    const auto found = std::find(std::begin(LocaleLanguages), std::end(LocaleLanguages), locale.language());
    // The match's position is the number: German gives 2, while an unlisted language such as
    // French gives English, 1.
    return found == std::end(LocaleLanguages) ? English : int(found - std::begin(LocaleLanguages));
}

} // namespace orvex::CatalogueLanguage
