#pragma once

#include <QString>

namespace orvex {

// Appearance settings read at start-up: window name, heading, logo and four colours (0 = not set).
struct Appearance
{
    QString windowBarText; // window name
    QString heading;       // heading above the frequencies (read, not shown by this program)
    QString logoPath;      // logo picture path
    quint32 windowColour = 0;     // window
    quint32 listColour = 0;       // band lists
    quint32 outputColour = 0;     // output list, its edits and the scan/setting button glow
    quint32 buttonGlowColour = 0; // glow of the other command buttons
};

// What the main window's start-up chose for every window: the language, the font sizes, the
// appearance and the default minutes of an output entry. They change only at the next start.
struct Look
{
    int language = 0;        // current language: 0 cs, 1 en, 2 de, 3 sv, 4 ru
    int buttonPointSize = 8; // point size of command buttons and group titles
    int textPointSize = 8;   // point size of edits and labels
    int defaultMinutes = 5;  // default minutes of an output entry
    Appearance appearance;
};

} // namespace orvex
