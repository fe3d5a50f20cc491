// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Counts in words that agree with their number, by the plural rules of the catalogue's languages.
namespace PluralForms {

// Czech and Russian have a form for one, one for a few and one for many; German, Swedish and English
// one for one and one for all others (Many).
enum class Form { One, Few, Many };

Form formOf(qint64 count, int language);

// "1 client", "2 clients"; "2 клиента", "5 клиентов". The noun's catalogue entry holds its forms
// separated by "|", in the order of Form, as many as the language has.
QString counted(qint64 count, int nounIndex, int language);

} // namespace PluralForms

} // namespace orvex
