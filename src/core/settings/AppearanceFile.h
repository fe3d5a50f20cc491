// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class FileStore;
class Settings;

// The appearance the start-up reads: window name, heading, logo and four colours (0 = not set).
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

// What the appearance window stores for the next start: the texts as typed and the item index
// ("0" to "15") of each colour choice, 0 keeping the built-in colour.
struct AppearanceChoice
{
    QString windowName;
    QString heading;
    QString logoPath;
    int windowColor = 0;
    int sideColor1 = 0;
    int sideColor2 = 0;
    int buttonColor = 0;
};

namespace AppearanceFile {

// The nine lines of the appearance file: three texts, four colour indexes, two empty lines. A
// failure is reported by the settings layer: false.
bool write(Settings &settings, const AppearanceChoice &choice);
// The appearance the file holds; without a file the built-in one, nothing set. A colour line that is
// no colour index gives the file's default colour.
Appearance read(const FileStore &files, const Settings &settings);
// Back to the built-in look: no appearance file (none is no error).
bool reset(Settings &settings);

} // namespace AppearanceFile

} // namespace orvex
