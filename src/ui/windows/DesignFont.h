// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace orvex {

// The windows' design font, Tahoma, or a sans font of similar width where it is not installed.
QFont designFont(int pointSize = 8);

// The design font's family: the one the system shows the design in (Tahoma where it is installed),
// or the design's list where the system has no font. Found once, on the first call from any thread;
// the start-up calls it ahead, while the fonts are read.
const QStringList &designFamilies();

// Gives the widget the point size from the settings; a size no font has keeps the design size.
inline void setPointSize(QWidget *widget, int points)
{
    if (points <= 0)
        return;
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

} // namespace orvex
