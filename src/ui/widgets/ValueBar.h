// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

namespace orvex {

// A horizontal scroll bar that sets a value. The arrow keys move it (Right and Up raise it), and a
// focus reached by the keyboard is framed, as the plain bar shows no focus of its own.
class ValueBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ValueBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvex
