// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPanel.h"

#include <QPainter>

namespace orvex {

ColorPanel::ColorPanel(QWidget *parent)
    : QFrame(parent)
{
}

QColor ColorPanel::color() const
{
    return m_color.isValid() ? m_color : palette().color(QPalette::Window);
}

void ColorPanel::setColor(const QColor &color)
{
    m_color = color;
    // Children that draw on the window colour (radio buttons, check boxes) match the panel.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

void ColorPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor base = color();
    const QRect r = rect();

    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0.0, base.lighter(107));
    shade.setColorAt(1.0, base.darker(104));
    p.fillRect(r, shade);

    // Raised bevel: light upper and left edge, shadow on the lower and right edge.
    p.setPen(base.lighter(125));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(base.darker(130));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace orvex
