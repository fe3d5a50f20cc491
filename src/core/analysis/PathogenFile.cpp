#include "PathogenFile.h"

#include <optional>

namespace orvex::PathogenFile {

namespace {

// Per cent of a single frequency that bound its window.
constexpr qint64 SingleLowPercent = 97;
constexpr qint64 SingleHighPercent = 103;

// Up to this many digits a number always fits an int.
constexpr qsizetype PlainDigitsMax = 9;

// A whole number of hertz, blanks around it allowed.
std::optional<qint64> hertz(QStringView text)
{
    text = text.trimmed();
    // Plain digits, as nearly every line has them, are read here: the general conversion costs
    // most of the parse of a long list.
    if (!text.isEmpty() && text.size() <= PlainDigitsMax) {
        qint64 value = 0;
        bool plain = true;
        for (const QChar c : text) {
            plain = plain && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            value = value * 10 + (c.unicode() - '0');
        }
        if (plain)
            return value;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The pathogen of one line that is not blank; nullopt when the line is no pathogen.
std::optional<Pathogen> pathogenOf(QStringView line)
{
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return std::nullopt;
    const QStringView frequency = line.left(semicolon);
    const QStringView name = line.sliced(semicolon + 1);

    // The search for the marker's first letter is quick, and in a range line the marker starts
    // there; only otherwise is the marker sought further on.
    const qsizetype letter = frequency.indexOf(RangeMarker.front());
    qsizetype marker = -1;
    if (letter >= 0)
        marker = frequency.sliced(letter).startsWith(RangeMarker) ? letter : frequency.indexOf(RangeMarker, letter + 1);
    if (marker < 0) {
        const auto v = hertz(frequency);
        if (!v)
            return std::nullopt;
        return Pathogen{singleWindow(*v), false, frequency, {}, name};
    }
    const QStringView lowText = frequency.left(marker);
    const QStringView highText = frequency.sliced(marker + RangeMarker.size());
    const auto low = hertz(lowText);
    const auto high = hertz(highText);
    if (!low || !high)
        return std::nullopt;
    return Pathogen{{*low, *high}, true, lowText, highText, name};
}

} // namespace

Window singleWindow(qint64 v)
{
    // In whole numbers the cut is exact, whatever the binary form of 0.97 and 1.03.
    return {v * SingleLowPercent / 100, v * SingleHighPercent / 100};
}

Parsed parse(const QString &text)
{
    Parsed parsed;
    const QStringView all(text);
    int number = 0;
    for (qsizetype from = 0; from < all.size();) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(from, end - from);
        from = end + 1;
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (auto pathogen = pathogenOf(line))
            parsed.pathogens.push_back(*pathogen);
        else if (parsed.firstMalformedLine == 0)
            parsed.firstMalformedLine = number;
    }
    return parsed;
}

} // namespace orvex::PathogenFile
