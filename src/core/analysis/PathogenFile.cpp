// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathogenFile.h"

#include "core/files/CodePage.h"

#include <QStringConverter>

#include <algorithm>
#include <optional>
#include <string_view>

namespace orvex::PathogenFile {

namespace {

// Per cent of a single frequency that bound its window.
constexpr qint64 SingleLowPercent = 97;
constexpr qint64 SingleHighPercent = 103;

// Up to this many digits a number always fits an int.
constexpr qsizetype PlainDigitsMax = 9;

constexpr int ByteValues = 256;
constexpr char16_t FirstNonAscii = 0x80;

// True when every line break, ";", digit and letter of the marker is the byte of the same ASCII
// character, and no other byte is one: then the list can be read byte by byte.
bool keepsAscii(const std::array<char16_t, ByteValues> &characters)
{
    for (int byte = 0; byte < ByteValues; ++byte) {
        const bool ascii = byte < FirstNonAscii;
        if (ascii ? characters[size_t(byte)] != char16_t(byte) : characters[size_t(byte)] < FirstNonAscii)
            return false;
    }
    return true;
}

// The line breaks in a text. Counted in runs short enough for a byte-wide counter, which the
// compiler turns into wide vector compares; one wide counter over the whole text runs many times slower.
template<typename Unit>
size_t lineBreaks(std::basic_string_view<Unit> text)
{
    constexpr size_t Run = 255;
    size_t breaks = 0;
    for (size_t from = 0; from < text.size(); from += Run) {
        const size_t end = std::min(text.size(), from + Run);
        quint8 inRun = 0;
        for (size_t at = from; at < end; ++at)
            inRun += quint8(text[at] == Unit('\n'));
        breaks += inRun;
    }
    return breaks;
}

} // namespace

Window singleWindow(qint64 v)
{
    // In whole numbers the cut is exact, whatever the binary form of 0.97 and 1.03.
    return {v * SingleLowPercent / 100, v * SingleHighPercent / 100};
}

List::List(const QByteArray &bytes)
{
    if (!QStringConverter::encodingForData(bytes)) {
        QByteArray everyByte(ByteValues, Qt::Uninitialized);
        for (int byte = 0; byte < ByteValues; ++byte)
            everyByte[byte] = char(byte);
        const QString characters = CodePage::decode(everyByte);
        for (int byte = 0; byte < ByteValues; ++byte)
            m_characters[size_t(byte)] = characters.at(byte).unicode();
        m_eightBit = keepsAscii(m_characters);
    }
    if (m_eightBit) {
        m_bytes = bytes;
        std::array<bool, ByteValues> blank{};
        for (int byte = 0; byte < ByteValues; ++byte)
            blank[size_t(byte)] = QChar::isSpace(m_characters[size_t(byte)]);
        parse(m_bytes.constData(), m_bytes.size(), [&blank](char unit) { return blank[quint8(unit)]; });
    } else {
        m_decoded = CodePage::decodeMarked(bytes);
        parse(m_decoded.utf16(), m_decoded.size(), [](char16_t unit) { return QChar::isSpace(unit); });
    }
}

QString List::text(Piece piece) const
{
    QString text;
    appendText(text, piece);
    return text;
}

void List::appendText(QString &to, Piece piece) const
{
    if (!m_eightBit) {
        to.append(QStringView(m_decoded).sliced(piece.from, piece.size));
        return;
    }
    const qsizetype at = to.size();
    to.resize(at + piece.size);
    QChar *out = to.data() + at;
    for (const char byte : QByteArrayView(m_bytes).sliced(piece.from, piece.size))
        *out++ = QChar(m_characters[quint8(byte)]);
}

template<typename Unit, typename IsBlank>
void List::parse(const Unit *units, qsizetype size, IsBlank isBlank)
{
    using View = std::basic_string_view<Unit>;
    const View all(units, size_t(size));
    std::array<Unit, RangeMarkerLength> markerUnits{};
    std::copy_n(RangeMarker, RangeMarkerLength, markerUnits.begin());
    const View marker(markerUnits.data(), markerUnits.size());

    const auto pieceOf = [&](View part) { return Piece{qsizetype(part.data() - units), qsizetype(part.size())}; };

    // A whole number of hertz, blanks around it allowed.
    const auto hertz = [&](View part) -> std::optional<qint64> {
        while (!part.empty() && isBlank(part.front()))
            part.remove_prefix(1);
        while (!part.empty() && isBlank(part.back()))
            part.remove_suffix(1);
        // Plain digits, as nearly every line has them, are read here; anything else goes through the
        // general conversion.
        if (!part.empty() && qsizetype(part.size()) <= PlainDigitsMax) {
            qint64 value = 0;
            size_t at = 0;
            for (; at < part.size(); ++at) {
                const auto digit = quint32(part[at]) - quint32('0');
                if (digit > 9)
                    break;
                value = value * 10 + digit;
            }
            if (at == part.size())
                return value;
        }
        bool ok = false;
        const int value = text(pieceOf(part)).toInt(&ok, 10);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    };

    // The window of a line whose ";" the pathogen holds, which learns where its range marker stands;
    // nullopt when the line is no pathogen.
    const auto windowOf = [&](View line, Pathogen &pathogen) -> std::optional<Window> {
        const View frequency = line.substr(0, size_t(pathogen.semicolon));
        const size_t at = frequency.find(marker);
        if (at == View::npos) {
            const auto v = hertz(frequency);
            return v ? std::optional<Window>(singleWindow(*v)) : std::nullopt;
        }
        pathogen.marker = qsizetype(at);
        const auto low = hertz(frequency.substr(0, at));
        const auto high = hertz(frequency.substr(at + marker.size()));
        return low && high ? std::optional<Window>({*low, *high}) : std::nullopt;
    };

    // One pathogen a line at most: room for them all at once spares the copies of a growing list.
    m_pathogens.reserve(lineBreaks(all) + 1);
    int number = 0;
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find(Unit('\n'), from);
        if (end == View::npos)
            end = all.size();
        View line = all.substr(from, end - from);
        from = end + 1;
        ++number;
        if (!line.empty() && line.back() == Unit('\r'))
            line.remove_suffix(1);
        const size_t semicolon = line.find(Unit(';'));
        if (semicolon != View::npos) {
            Pathogen pathogen{{}, pieceOf(line).from, qsizetype(semicolon), -1, qsizetype(line.size())};
            if (const auto window = windowOf(line, pathogen)) {
                pathogen.window = *window;
                m_pathogens.push_back(pathogen);
                continue;
            }
        } else if (std::all_of(line.begin(), line.end(), isBlank)) {
            continue; // a ";" is no blank, so only a line without one can be blank
        }
        if (m_firstMalformedLine == 0)
            m_firstMalformedLine = number;
    }
}

} // namespace orvex::PathogenFile
