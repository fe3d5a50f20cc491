// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace orvex {

// Draws list rows that are one line of plain text, as the standard delegate draws them, with one
// text layout per row instead of the several the style makes to measure, fit and draw it. Rows
// with anything else (an icon, a check box, more lines, wrapping) are left to the standard delegate.
// The result lists repaint hundreds of rows at every refresh.
class PlainLineDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace orvex
