// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidestLine.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace orvex {

namespace {

// Printable ASCII: the layout gives each of these its own glyph, moved only by the kerning of each
// pair of neighbours. An f is left out, as fonts join it with the letter after it (fi, fl, ff).
constexpr char16_t FirstPlain = u' ';
constexpr char16_t LastPlain = u'~';
constexpr int PlainCount = LastPlain - FirstPlain + 1;

bool isPlain(char16_t c)
{
    return c >= FirstPlain && c <= LastPlain && c != u'f';
}

// What the layout made of each plain character and each pair of them in one font.
struct PlainMeasures
{
    QString fontKey;
    std::vector<qreal> advances;
    std::vector<qreal> kernings;
};

// Everything a font request leaves to the layout: QFont::toString() leaves out the fallback families,
// the kerning and the hinting.
QString fontKey(const QFont &font)
{
    return font.toString() + u'|' + font.families().join(u',') + u'|' + QString::number(font.kerning()) + u'|'
        + QString::number(font.hintingPreference());
}

// A refresh measures all lists of a window in their few fonts (a list drawn smaller has its own): the
// measures of the fonts used last are kept.
PlainMeasures &plainMeasures(const QFont &font)
{
    constexpr std::size_t KeptFonts = 4;
    static std::deque<PlainMeasures> known; // the font used last first
    const QString key = fontKey(font);
    const auto found = std::find_if(known.begin(), known.end(), [&](const PlainMeasures &m) { return m.fontKey == key; });
    if (found != known.end()) {
        std::rotate(known.begin(), found, found + 1);
    } else {
        if (known.size() == KeptFonts)
            known.pop_back();
        known.push_front({key, std::vector<qreal>(PlainCount, NAN), std::vector<qreal>(PlainCount * PlainCount, NAN)});
    }
    return known.front();
}

// The width of a line of plain characters from the advance of each character and the kerning of
// each pair, each laid out once on first use. The layout works in 1/64 pixel, so the sum is exact.
class PlainLineWidths
{
public:
    explicit PlainLineWidths(const QFont &font) : m_metrics(font), m_known(plainMeasures(font)) {}

    std::optional<qreal> width(QStringView line)
    {
        qreal sum = 0;
        char16_t previous = 0;
        for (const QChar character : line) {
            const char16_t c = character.unicode();
            if (!isPlain(c))
                return std::nullopt;
            sum += advance(c);
            if (previous)
                sum += kerning(previous, c);
            previous = c;
        }
        return sum;
    }

private:
    qreal advance(char16_t c)
    {
        qreal &known = m_known.advances[c - FirstPlain];
        if (std::isnan(known))
            known = m_metrics.horizontalAdvance(QString(QChar(c)));
        return known;
    }

    qreal kerning(char16_t left, char16_t right)
    {
        qreal &known = m_known.kernings[(left - FirstPlain) * PlainCount + (right - FirstPlain)];
        if (std::isnan(known)) {
            const QChar pair[] = {QChar(left), QChar(right)};
            known = m_metrics.horizontalAdvance(QString(pair, 2)) - advance(left) - advance(right);
        }
        return known;
    }

    QFontMetricsF m_metrics;
    PlainMeasures &m_known;
};

bool isRule(QStringView line)
{
    const QStringView letters = line.trimmed();
    return std::all_of(letters.begin(), letters.end(), [](QChar c) { return c == u'_'; });
}

// The whole pixels QFontMetrics rounds an advance to.
int rounded(qreal width)
{
    return int(std::floor(width + 0.5));
}

} // namespace

QString widestLine(const QFont &font, const QStringList &lines)
{
    const QFontMetrics metrics(font);
    PlainLineWidths plain(font);
    QString widest;
    int widestAdvance = 0;
    for (const QString &line : lines) {
        if (isRule(line))
            continue;
        const std::optional<qreal> plainWidth = plain.width(line);
        const int advance = plainWidth ? rounded(*plainWidth) : metrics.horizontalAdvance(line);
        if (advance > widestAdvance) {
            widest = line;
            widestAdvance = advance;
        }
    }
    return widest;
}

} // namespace orvex
