// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace orvex {

// A group of radio items arranged in columns, addressed by item index like a designed radio group.
// From the keyboard it is one Tab stop, and the arrow keys choose the item.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    int count() const;
    // Replaces the items; none is selected afterwards.
    void setItems(const QStringList &items);
    // Selected item, -1 when none.
    int itemIndex() const;
    // Selects an item; an index outside the items selects the nearest one.
    void setItemIndex(int index);
    QRadioButton *button(int index) const;

signals:
    void itemIndexChanged(int index);

private:
    void updateTabStop();

    QButtonGroup *m_group;
    int m_columns;
};

} // namespace orvex
