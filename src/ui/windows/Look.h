// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/AppearanceFile.h"

#include <QLocale>

namespace orvex {

// What the main window's start-up chose for every window: the language, the font sizes, the
// appearance and the default minutes of an output entry. They change only at the next start.
struct Look
{
    int language = 0;        // current language: 0 cs, 1 en, 2 de, 3 sv, 4 ru
    int buttonPointSize = 8; // point size of command buttons and group titles
    int textPointSize = 8;   // point size of edits and labels
    int defaultMinutes = 5;  // default minutes of an output entry
    Appearance appearance;
    // The system's locale, read once: its language is spoken while none is chosen.
    QLocale system = QLocale::system();
};

} // namespace orvex
