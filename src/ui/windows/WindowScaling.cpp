// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScaling.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace orvex::WindowScaling {

namespace {

// value * multiplier / divisor, rounded half away from zero as the desktop's MulDiv.
int mulDiv(int value, int multiplier, int divisor)
{
    return int(std::lround(double(value) * multiplier / divisor));
}

// Below this size captions are no longer readable on a desktop screen.
constexpr qreal MinimumPointSize = 7.0;

void scaleFont(QWidget *widget, int multiplier, int divisor)
{
    QFont font = widget->font();
    font.setPointSizeF(qMax(MinimumPointSize, font.pointSizeF() * multiplier / divisor));
    widget->setFont(font);
}

bool arrangesOwnChildren(const QWidget *widget)
{
    return widget->layout() || qobject_cast<const QAbstractScrollArea *>(widget);
}

void scaleChildren(QWidget *parent, int multiplier, int divisor)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // Right and bottom edges are scaled too, so that controls designed side by side stay so.
        const QRect g = child->geometry();
        const int left = mulDiv(g.left(), multiplier, divisor);
        const int top = mulDiv(g.top(), multiplier, divisor);
        child->setGeometry(left, top, mulDiv(g.left() + g.width(), multiplier, divisor) - left,
                           mulDiv(g.top() + g.height(), multiplier, divisor) - top);
        if (child->testAttribute(Qt::WA_SetFont))
            scaleFont(child, multiplier, divisor);
        if (!arrangesOwnChildren(child))
            scaleChildren(child, multiplier, divisor);
    }
}

} // namespace

void scaleBy(QWidget *window, int multiplier, int divisor)
{
    window->resize(mulDiv(window->width(), multiplier, divisor), mulDiv(window->height(), multiplier, divisor));
    scaleFont(window, multiplier, divisor);
    scaleChildren(window, multiplier, divisor);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

} // namespace orvex::WindowScaling
