// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/ValueBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

namespace orvex::ControlPlacement {

// Names a designed control and puts it at its design geometry.
template<typename T>
T *place(T *widget, const char *name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

template<typename T>
T *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    return place(new T(parent), name, x, y, w, h);
}

inline QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text = {},
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = make<QLabel>(parent, name, x, y, w, h);
    l->setText(text);
    l->setAlignment(align);
    return l;
}

inline QLineEdit *edit(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    auto *e = make<QLineEdit>(parent, name, x, y, w, 21);
    e->setText(text);
    return e;
}

// A text the program writes and the user can select but not change. It is no Tab stop: Tab goes
// from one control the user operates to the next.
inline QLineEdit *readOnly(QWidget *parent, const char *name, int x, int y, int w, const QString &text = {})
{
    auto *e = edit(parent, name, x, y, w, text);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// A horizontal value bar that moves by `step`.
inline QScrollBar *scrollBar(QWidget *parent, const char *name, int x, int y, int w, int minimum, int maximum,
                             int value, int step = 1, int height = 16)
{
    auto *bar = place(new ValueBar(parent), name, x, y, w, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(step);
    bar->setPageStep(step);
    bar->setValue(value);
    return bar;
}

} // namespace orvex::ControlPlacement
