#pragma once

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

// A text the program writes and the user can select but not change.
inline QLineEdit *readOnly(QWidget *parent, const char *name, int x, int y, int w)
{
    auto *e = edit(parent, name, x, y, w);
    e->setReadOnly(true);
    return e;
}

// A horizontal scroll bar that moves by one.
inline QScrollBar *scrollBar(QWidget *parent, const char *name, int x, int y, int w, int minimum, int maximum,
                             int value)
{
    auto *bar = place(new QScrollBar(Qt::Horizontal, parent), name, x, y, w, 16);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(value);
    return bar;
}

} // namespace orvex::ControlPlacement
