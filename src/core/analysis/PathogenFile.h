// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace orvex::PathogenFile {

// Between the low and the high frequency of a range line: "700jjjmezerajjj800;name".
inline constexpr char RangeMarker[] = "jjjmezerajjj";
inline constexpr qsizetype RangeMarkerLength = qsizetype(sizeof(RangeMarker) - 1);

// The hertz an entry must meet, both bounds included.
struct Window
{
    qint64 low = 0;
    qint64 high = 0;
};

// Where a text of a line stands in the list: its first unit and its number of units.
struct Piece
{
    qsizetype from = 0;
    qsizetype size = 0;
};

// One line of the pathogen list: its window and where its texts stand in the list. Kept small, as a
// long list holds hundreds of thousands of them and each lookup runs through them all.
struct Pathogen
{
    Window window;
    qsizetype from = 0;      // the line's first unit
    qsizetype semicolon = 0; // units from the line's start to its first ";"
    qsizetype marker = -1;   // units from the line's start to the range marker; -1 on a single line
    qsizetype end = 0;       // units from the line's start to its end, without a CR

    // "low jjjmezerajjj high;name"; otherwise "frequency;name"
    bool range() const { return marker >= 0; }
    // A range line's low text, a single line's frequency text.
    Piece lowText() const { return {from, range() ? marker : semicolon}; }
    // A range line's high text.
    Piece highText() const;
    // Everything after the first ";".
    Piece name() const { return {from + semicolon + 1, end - semicolon - 1}; }
};

// The pathogens of a list file. A line whose frequency part (before the first ";") is not a whole
// number, or a range of two, is skipped and the first one's number kept; blank lines hold nothing and
// are skipped silently.
class List
{
public:
    // The file's bytes: a byte-order mark decides their encoding, otherwise the code page does.
    explicit List(const QByteArray &bytes);

    const std::vector<Pathogen> &pathogens() const { return m_pathogens; }
    int firstMalformedLine() const { return m_firstMalformedLine; } // 1-based; 0 for none

    QString text(Piece piece) const;
    void appendText(QString &to, Piece piece) const;

private:
    template<typename Unit, typename IsBlank>
    void parse(const Unit *units, qsizetype size, IsBlank isBlank);

    // An 8-bit text is kept as it stands and only the texts that are shown are decoded, with the
    // code page's characters; a text of another encoding is decoded whole.
    QByteArray m_bytes;
    std::array<char16_t, 256> m_characters{};
    QString m_decoded;
    bool m_eightBit = false;

    std::vector<Pathogen> m_pathogens; // in file order
    int m_firstMalformedLine = 0;
};

inline Piece Pathogen::highText() const
{
    const qsizetype highFrom = marker + RangeMarkerLength;
    return {from + highFrom, semicolon - highFrom};
}

// The window of a single-frequency line of v hertz: v x 0.97 and v x 1.03, each cut to an integer.
Window singleWindow(qint64 v);

} // namespace orvex::PathogenFile
