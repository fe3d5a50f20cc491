// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainLineDelegate.h"

#include <QPainter>

#include <cmath>

namespace orvex {

namespace {

// Returns true only for a row that is one left-aligned, left-to-right line with no check box,
// icon, wrapping, eliding or open editor, and whose option names a widget to take the style from;
// any single condition that fails sends the row to the standard delegate.
bool isPlainLine(const QStyleOptionViewItem &option)
{
    // Any of these feature bits rules the fast path out.
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                          | QStyleOptionViewItem::WrapText;
    return !(option.features & others) && !(option.state & QStyle::State_Editing) && option.icon.isNull()
        && !option.text.contains(QChar::LineSeparator) && !option.text.contains(QLatin1Char('\n'))
        && !option.text.contains(QLatin1Char('\t'))
        && option.textElideMode == Qt::ElideNone && option.direction == Qt::LeftToRight
        && (option.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && option.widget;
}

} // namespace

void PlainLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The test and the drawing both need what initStyleOption fills in from the index: text, font,
    // palette, alignment and icon.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!isPlainLine(item)) {
        // This passes the untouched option, because the standard paint runs initStyleOption
        // itself.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = item.widget;
    const QStyle *style = widget->style();
    painter->save();
    // Nothing is elided, so the clip keeps a text longer than the row from painting over the next
    // cell.
    painter->setClipRect(item.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    if (!item.text.isEmpty()) {
        // A disabled item uses Disabled, and an enabled item in a window that is not active uses
        // Inactive; otherwise Normal applies.
        QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
        // This is the same side blank the standard delegate leaves beside item text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
        // The line starts at the left edge and is centred by its height, as a laid-out line is.
        const QFontMetricsF metrics(item.font);
        // The height is one line rounded up: with ascent 11.2 and descent 2.9, the line is 15
        // pixels, and a vertically centred 20-pixel row puts its top 2 pixels down.
        const QSize size(textRect.width(), int(std::ceil(metrics.ascent() + metrics.descent())));
        const QRect placed = QStyle::alignedRect(item.direction, item.displayAlignment, size, textRect);
        painter->setFont(item.font);
        // The baseline sits one ascent below the top of the placed line, and x stays at the left
        // of the text rectangle.
        painter->drawText(QPointF(textRect.x(), placed.y() + metrics.ascent()), item.text);
    }

    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // This copies only the QStyleOption part of the item: state, palette, direction and
        // widget.
        focus.QStyleOption::operator=(item);
        focus.rect = item.rect;
        // Styles that draw the focus frame only after keyboard navigation still draw it here.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = item.palette.color(
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    // This undoes the clip, pen and font, so later painting in the view is unaffected.
    painter->restore();
}

} // namespace orvex
