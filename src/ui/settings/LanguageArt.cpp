// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageArt.h"

#include "ui/windows/DesignFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

namespace orvex {

// Draws on a new transparent pixmap of the given size, so each call returns a fresh picture, and
// the size sets both the frame and the height of each row.
QPixmap languageArt(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel on every side so the antialiased outline is not cut off at the pixmap's
    // edge.
    const QRectF frame = QRectF(pixmap.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient shade(frame.topLeft(), frame.bottomLeft());
    shade.setColorAt(0, QColor(250, 250, 252));
    shade.setColorAt(1, QColor(196, 210, 228));
    painter.setBrush(shade);
    painter.setPen(QColor(110, 120, 140));
    painter.drawRoundedRect(frame, 6, 6);

    const QStringList words{QStringLiteral("Jazyk"), QStringLiteral("Language"), QStringLiteral("Sprache"),
                            QStringLiteral("Språk"), QStringLiteral("Язык")};
    painter.setFont(designFont(8));
    painter.setPen(QColor(30, 50, 90));
    // The frame's height is split evenly among the words, one centred row each; for the settings
    // window's 100 x 96 label the frame is 94 high, so each row is 94 / 5 = 18.8 pixels.
    const qreal line = frame.height() / words.size();
    for (int i = 0; i < words.size(); ++i)
        painter.drawText(QRectF(frame.left(), frame.top() + i * line, frame.width(), line), Qt::AlignCenter,
                         words.at(i));
    return pixmap;
}

} // namespace orvex
