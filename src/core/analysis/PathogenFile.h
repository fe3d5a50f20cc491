#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace orvex::PathogenFile {

// Between the low and the high frequency of a range line: "700jjjmezerajjj800;name".
inline constexpr QStringView RangeMarker = u"jjjmezerajjj";

// The hertz an entry must meet, both bounds included.
struct Window
{
    qint64 low = 0;
    qint64 high = 0;
};

// One line of the pathogen list: its window and the texts as they stand in the line, as views into
// the text given to parse().
struct Pathogen
{
    Window window;
    bool range = false;    // "low jjjmezerajjj high;name"; otherwise "frequency;name"
    QStringView lowText;   // a range line's low text, a single line's frequency text
    QStringView highText;  // a range line's high text
    QStringView name;      // everything after the first ";"
};

struct Parsed
{
    std::vector<Pathogen> pathogens; // in file order
    int firstMalformedLine = 0;      // 1-based number of the first line that is no pathogen; 0 for none
};

// The pathogens of the list's text. A line whose frequency part (before the first ";") is not a
// whole number, or a range of two, is skipped and the first one's number kept; blank lines hold
// nothing and are skipped silently.
Parsed parse(const QString &text);
Parsed parse(QString &&) = delete; // the pathogens point into the text

// The window of a single-frequency line of v hertz: v x 0.97 and v x 1.03, each cut to an integer.
Window singleWindow(qint64 v);

} // namespace orvex::PathogenFile
