// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameFolding.h"

#include "core/files/CodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvex {

namespace {

// Letters without a decomposition to a plain letter.
constexpr std::array<std::pair<char16_t, char16_t>, 15> PlainLetters{{
    {u'Ø', u'O'}, {u'ø', u'o'}, {u'Ħ', u'H'}, {u'ħ', u'h'}, {u'Ŧ', u'T'}, {u'ŧ', u't'},
    {u'ı', u'i'}, {u'І', u'I'}, {u'і', u'i'}, {u'Є', u'E'}, {u'є', u'e'}, {u'Ґ', u'G'},
    {u'ґ', u'g'}, {u'Ў', u'U'}, {u'ў', u'u'},
}};

std::optional<QChar> plainLetter(QChar c)
{
    const auto entry = std::find_if(PlainLetters.begin(), PlainLetters.end(),
                                    [c](const auto &e) { return e.first == c.unicode(); });
    if (entry != PlainLetters.end())
        return QChar(entry->second);
    // A letter with marks: its base letter, itself folded when the code page lacks it (ї -> і -> i).
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || !std::all_of(decomposed.cbegin() + 1, decomposed.cend(), [](QChar m) { return m.isMark(); }))
        return std::nullopt;
    const QChar base = decomposed.at(0);
    if (CodePage::holds(base))
        return base;
    return plainLetter(base);
}

} // namespace

std::optional<QString> foldToCodePage(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (CodePage::holds(c)) {
            folded += c;
            continue;
        }
        const auto plain = plainLetter(c);
        if (!plain)
            return std::nullopt;
        folded += *plain;
    }
    return folded;
}

} // namespace orvex
