#pragma once

#include <QString>

namespace orvex {

// Names typed in Cyrillic or with letters foreign to Czech rewritten in Czech Latin letters
// ("bez diakritiky, prepis": transliteration), character by character. German-style umlauts are
// spelt out (ü -> ue) only in ASCII mode. Czech letters pass unchanged.
QString bezdiakrPrepis(const QString &text, bool asciiMode);

} // namespace orvex
