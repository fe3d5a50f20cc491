// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// What a transliterated text becomes.
enum class TransliterationTarget {
    CodePage, // text of the shared files: only letters the code page cannot hold are rewritten
    Ascii,    // a name that is folded to ASCII afterwards: every letter of the table is rewritten
};

// Names typed in Cyrillic or with letters foreign to Czech rewritten in Czech Latin letters
// ("bez diakritiky, prepis": transliteration), character by character. German-style umlauts are
// spelt out (ü -> ue) only in ASCII mode. Czech letters pass unchanged. In the Central European code
// page the whole table applies, as it always has for the files written there; in another one a
// letter it holds ("Å" in windows-1252, "И" in windows-1251) stays.
QString transliterateToCzech(const QString &text, bool asciiMode,
                       TransliterationTarget target = TransliterationTarget::CodePage);

} // namespace orvex
