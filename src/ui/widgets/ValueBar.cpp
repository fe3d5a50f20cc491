// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueBar.h"

#include <QPainter>

namespace orvex {

namespace {

constexpr qreal FrameWidth = 2.0;

} // namespace

ValueBar::ValueBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    // Both Tab and a click give the bar focus.
    setFocusPolicy(Qt::StrongFocus);
    setInvertedControls(false);
}

void ValueBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // The frame shows only while the bar has focus and the window has seen keyboard focus
    // navigation.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), FrameWidth));
    // The rectangle is inset by half the pen width, so the whole 2-pixel line falls inside the
    // widget.
    p.drawRect(QRectF(rect()).adjusted(FrameWidth / 2, FrameWidth / 2, -FrameWidth / 2, -FrameWidth / 2));
}

} // namespace orvex
