#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace orvex {

// The windows' design font, Tahoma, or a sans font of similar width where it is not installed.
inline QFont designFont(int pointSize = 8)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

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
