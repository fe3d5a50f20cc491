// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHelpers.h"

#include "Rounding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvex::TextHelpers {

namespace {

// Red goes in the lowest byte: rgb(99, 204, 254) is 0x63 | 0xCC00 | 0xFE0000 = 0xFECC63.
constexpr quint32 rgb(quint32 r, quint32 g, quint32 b)
{
    return r | (g << 8) | (b << 16);
}

// Stroked letters carry their mark inside the code point, so decomposition does not reach the base.
constexpr std::array<std::pair<char16_t, char>, 9> StrokedLetters{{
    {u'Đ', 'D'}, {u'đ', 'd'}, {u'Ħ', 'H'}, {u'ħ', 'h'}, {u'Ł', 'L'},
    {u'ł', 'l'}, {u'Ŧ', 'T'}, {u'ŧ', 't'}, {u'ı', 'i'},
}};

QChar foldToAscii(QChar c)
{
    if (c.unicode() < 128)
        return c;
    // Looked up before decomposition, because NFD leaves a letter such as Ł as one code point,
    // which would otherwise fall through to "?".
    const auto stroked = std::find_if(StrokedLetters.begin(), StrokedLetters.end(),
                                      [c](const auto &entry) {
                                          return entry.first == c.unicode();
                                      });
    if (stroked != StrokedLetters.end())
        return QLatin1Char(stroked->second);
    // NFD splits é into "e" and a combining acute. The base is kept only if it is ASCII and
    // everything after it is a mark. ß does not decompose, so it becomes "?".
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.at(0);
    const bool onlyMarks = std::all_of(decomposed.cbegin() + 1, decomposed.cend(),
                                       [](QChar mark) { return mark.isMark(); });
    return base.unicode() < 128 && onlyMarks ? base : QLatin1Char('?');
}

// Only texts of length 1 to 3 are padded; empty or longer texts come back unchanged.
// padForLists("7") gives six blanks and "7".
QString padLeft(const QString &s, int blanksFor1, int blanksFor2, int blanksFor3)
{
    switch (s.size()) {
    case 1: return QString(blanksFor1, QLatin1Char(' ')) + s;
    case 2: return QString(blanksFor2, QLatin1Char(' ')) + s;
    case 3: return QString(blanksFor3, QLatin1Char(' ')) + s;
    default: return s;
    }
}

} // namespace

QString exportUnit(double f)
{
    // NaN fails the comparison and so gets "Hz", matching frequencyInExportUnit, which leaves NaN
    // unscaled.
    return f >= 1000 ? QStringLiteral("kHz") : QStringLiteral("Hz");
}

QString frequencyInExportUnit(double f)
{
    // Scaled by the same 1000 threshold as exportUnit, so the number and its unit agree: 2500
    // becomes 2.5 and prints "2.500".
    if (f >= 1000)
        f = f * 0.001;
    return formatFixed(f, 3);
}

quint32 appearanceColour(const QString &s)
{
    static constexpr std::array<quint32, 16> Colours{
        0,
        rgb(146, 232, 250),
        rgb(213, 244, 247),
        rgb(99, 204, 254),
        rgb(0, 0, 255),
        rgb(0, 128, 128),
        rgb(128, 128, 128),
        rgb(192, 192, 192),
        rgb(255, 255, 255),
        rgb(192, 220, 192),
        rgb(255, 251, 240),
        rgb(128, 128, 0),
        rgb(128, 0, 128),
        rgb(0, 255, 0),
        rgb(255, 255, 0),
        rgb(255, 0, 0),
    };
    // The text must equal the decimal index exactly, so " 3" or "03" matches nothing and gets the
    // default.
    for (int index = 0; index < int(Colours.size()); ++index) {
        if (s == QString::number(index))
            return Colours[index];
    }
    // The default is the same colour as entry "3".
    return rgb(99, 204, 254);
}

QString padForLists(const QString &s)
{
    return padLeft(s, 6, 4, 2);
}

QString padForProtocols(const QString &s)
{
    return padLeft(s, 4, 3, 2);
}

QString foldedToAscii(const QString &s)
{
    QString folded = s;
    // Maps each UTF-16 unit to exactly one character, which is why the length never changes.
    std::transform(folded.begin(), folded.end(), folded.begin(), foldToAscii);
    return folded;
}

QString separatorsToUnderscores(const QString &s)
{
    QString result = s;
    // Each separator is replaced wherever it occurs: "1.2/3" becomes "1_2_3".
    for (const QChar separator : {u'.', u'/', u':', u';', u'-'})
        result.replace(separator, QLatin1Char('_'));
    return result;
}

} // namespace orvex::TextHelpers
