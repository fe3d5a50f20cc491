#pragma once

#include <QFont>
#include <QStringList>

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

} // namespace orvex
