// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourStrip.h"

#include "core/text/TextHelpers.h"
#include "ui/widgets/WindowsColor.h"

#include <QPainter>

namespace orvex {

QPixmap colourStrip(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Sixteen equal cells across the width, each box inset 2 pixels on every side. At 446 wide, a
    // cell is about 27.9 pixels.
    const qreal cell = qreal(size.width()) / ColourItems;
    const qreal inset = 2;
    for (int item = 0; item < ColourItems; ++item) {
        const QRectF box(item * cell + inset, inset, cell - 2 * inset, size.height() - 2 * inset);
        painter.setPen(Qt::darkGray);
        // Item 0 has no colour of its own: an unfilled box crossed corner to corner.
        if (item == 0) {
            painter.drawRect(box);
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.bottomLeft(), box.topRight());
            continue;
        }
        // Item n's colour is looked up by its number as text. The brush is cleared again after
        // each filled box.
        painter.setBrush(fromWindowsColor(TextHelpers::appearanceColour(QString::number(item))));
        painter.drawRect(box);
        painter.setBrush(Qt::NoBrush);
    }
    return pixmap;
}

} // namespace orvex
