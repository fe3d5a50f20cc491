// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>

namespace orvex {

// Panel that holds controls on a smooth, slightly shaded surface with a thin bevel. Without a
// colour of its own it takes the window colour of its parent.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget *parent = nullptr);

    // The colour shown: the own colour, else the parent's window colour.
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color; // invalid: follow the parent
};

} // namespace orvex
