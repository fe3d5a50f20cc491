// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace orvex {

RadioGroup::RadioGroup(const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
    , m_columns(columns)
{
    auto *grid = new QGridLayout(this);
    // A narrow blank beside the items: the zoom group holds "100k - 200k" in 103 pixels.
    grid->setContentsMargins(3, 0, 3, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    setItems(items);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        emit itemIndexChanged(id);
    });
}

// The buttons stay and take the new captions, so that they keep their place in the window's Tab
// order; only a longer list adds buttons, placed after the last one.
void RadioGroup::setItems(const QStringList &items)
{
    QList<QAbstractButton *> buttons = m_group->buttons();
    while (buttons.size() > items.size()) {
        QAbstractButton *surplus = buttons.takeLast();
        m_group->removeButton(surplus);
        delete surplus;
    }
    m_group->setExclusive(false);
    for (QAbstractButton *item : std::as_const(buttons))
        item->setChecked(false);
    m_group->setExclusive(true);

    auto *grid = static_cast<QGridLayout *>(layout());
    for (int i = 0; i < items.size(); ++i) {
        if (i < buttons.size()) {
            buttons.at(i)->setText(items.at(i));
            continue;
        }
        auto *item = new QRadioButton(items.at(i), this);
        m_group->addButton(item, i);
        grid->addWidget(item, i / m_columns, i % m_columns);
        if (i > 0)
            setTabOrder(m_group->button(i - 1), item);
    }
    updateTabStop();
}

// Tab stops at the selected item only (the first when none is); the arrow keys move among the items.
void RadioGroup::updateTabStop()
{
    const int stop = qMax(0, m_group->checkedId());
    for (QAbstractButton *item : m_group->buttons())
        item->setFocusPolicy(m_group->id(item) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (count() == 0)
        return;
    m_group->button(qBound(0, index, count() - 1))->setChecked(true);
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

} // namespace orvex
