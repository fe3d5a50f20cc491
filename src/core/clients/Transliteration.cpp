// SPDX-License-Identifier: GPL-3.0-or-later
#include "Transliteration.h"

#include "core/files/CodePage.h"

#include <algorithm>
#include <array>

namespace orvex {

namespace {

// The code page the table was made for.
const QString CentralEuropean = QStringLiteral("windows-1250");

// One table entry: the UTF-16 code unit that is looked for and the text written in its place. An
// empty replacement drops the letter, as for the hard and soft signs.
struct Replacement
{
    char16_t from;
    const char16_t *to;
};

// Latin letters outside the code page, and Cyrillic written with Czech letters.
constexpr std::array Always{
    Replacement{u'À', u"A"}, Replacement{u'à', u"a"}, Replacement{u'Å', u"AA"},
    Replacement{u'å', u"aa"}, Replacement{u'Æ', u"AE"}, Replacement{u'æ', u"ae"},
    Replacement{u'È', u"E"}, Replacement{u'è', u"e"}, Replacement{u'Ï', u"Ie"},
    Replacement{u'ï', u"ie"}, Replacement{u'Ð', u"D"}, Replacement{u'ð', u"d"},
    Replacement{u'Ø', u"OE"}, Replacement{u'ø', u"oe"}, Replacement{u'Þ', u"b"},
    Replacement{u'þ', u"b"}, Replacement{u'Ĺ', u"L"}, Replacement{u'ĺ', u"l"},
    Replacement{u'Ľ', u"L"}, Replacement{u'ľ', u"l"},

    Replacement{u'А', u"A"}, Replacement{u'а', u"a"}, Replacement{u'Б', u"B"},
    Replacement{u'б', u"b"}, Replacement{u'В', u"V"}, Replacement{u'в', u"v"},
    Replacement{u'Г', u"G"}, Replacement{u'г', u"g"}, Replacement{u'Д', u"D"},
    Replacement{u'д', u"d"}, Replacement{u'Е', u"Je"}, Replacement{u'е', u"je"},
    Replacement{u'Ё', u"Jo"}, Replacement{u'ё', u"jo"}, Replacement{u'Ж', u"Ž"},
    Replacement{u'ж', u"ž"}, Replacement{u'З', u"Z"}, Replacement{u'з', u"z"},
    Replacement{u'И', u"I"}, Replacement{u'и', u"i"}, Replacement{u'Й', u"J"},
    Replacement{u'й', u"j"}, Replacement{u'К', u"K"}, Replacement{u'к', u"k"},
    Replacement{u'Л', u"L"}, Replacement{u'л', u"l"}, Replacement{u'М', u"M"},
    Replacement{u'м', u"m"}, Replacement{u'Н', u"N"}, Replacement{u'н', u"n"},
    Replacement{u'О', u"O"}, Replacement{u'о', u"o"}, Replacement{u'П', u"P"},
    Replacement{u'п', u"p"}, Replacement{u'Р', u"R"}, Replacement{u'р', u"r"},
    Replacement{u'С', u"S"}, Replacement{u'с', u"s"}, Replacement{u'Т', u"T"},
    Replacement{u'т', u"t"}, Replacement{u'У', u"U"}, Replacement{u'у', u"u"},
    Replacement{u'Ф', u"F"}, Replacement{u'ф', u"f"}, Replacement{u'Х', u"Ch"},
    Replacement{u'х', u"ch"}, Replacement{u'Ц', u"C"}, Replacement{u'ц', u"c"},
    Replacement{u'Ч', u"Č"}, Replacement{u'ч', u"č"}, Replacement{u'Ш', u"Š"},
    Replacement{u'ш', u"š"}, Replacement{u'Щ', u"Šč"}, Replacement{u'щ', u"šč"},
    Replacement{u'Ъ', u""}, Replacement{u'ъ', u""}, Replacement{u'Ы', u"Y"},
    Replacement{u'ы', u"y"}, Replacement{u'Ь', u""}, Replacement{u'ь', u""},
    Replacement{u'Э', u"E"}, Replacement{u'э', u"e"}, Replacement{u'Ю', u"Ju"},
    Replacement{u'ю', u"ju"}, Replacement{u'Я', u"Ja"}, Replacement{u'я', u"ja"},
};

// The code page holds these; only names that must be plain ASCII spell them out.
constexpr std::array Umlauts{
    Replacement{u'Ä', u"Ae"}, Replacement{u'ä', u"ae"}, Replacement{u'Ë', u"Ee"},
    Replacement{u'ë', u"ee"}, Replacement{u'Ö', u"Oe"}, Replacement{u'ö', u"oe"},
    Replacement{u'Ü', u"Ue"}, Replacement{u'ü', u"ue"},
};

// A linear search, which returns null when c is no key of the table. Only a single UTF-16 code
// unit is compared, so each half of a surrogate pair is never found and passes through unchanged.
template<typename Table>
const Replacement *find(const Table &table, QChar c)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [c](const Replacement &r) { return r.from == c.unicode(); });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

QString transliterateToCzech(const QString &text, bool asciiMode, TransliterationTarget target)
{
    // The code page name is read once per call. The comparison ignores case, so "Windows-1250"
    // counts as well. In ASCII mode, for the Ascii target, or under windows-1250, every letter in
    // Always is rewritten.
    const bool wholeTable = asciiMode || target == TransliterationTarget::Ascii
        || CodePage::name().compare(CentralEuropean, Qt::CaseInsensitive) == 0;
    // The reserve is only a starting size: the result can grow past it, as "Щ" gives "Šč" and "Å"
    // gives "AA".
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Otherwise only letters the code page cannot hold are looked up. With the default target
        // under windows-1251, "И" stays, while "Å" is not held there and becomes "AA".
        const Replacement *replacement = wholeTable || !CodePage::holds(c) ? find(Always, c) : nullptr;
        // Umlauts are spelt out only in ASCII mode; the Ascii target alone leaves "ü" as it is.
        // The two tables share no key, so looking in Always first decides nothing between them.
        if (!replacement && asciiMode)
            replacement = find(Umlauts, c);
        // Replacements join character by character: "объект" gives o, b, nothing, je, k, t, that
        // is "objekt".
        if (replacement)
            result += QString::fromUtf16(replacement->to);
        else
            result += c;
    }
    return result;
}

} // namespace orvex
