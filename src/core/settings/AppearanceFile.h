#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class Settings;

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
// Back to the built-in look: no appearance file (none is no error).
bool reset(Settings &settings);

} // namespace AppearanceFile

} // namespace orvex
