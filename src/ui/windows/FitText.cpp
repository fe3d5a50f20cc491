// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitText.h"
#include "WidestLine.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace orvex {

namespace {

constexpr qreal SmallestPoints = 6.0;
constexpr qreal Step = 0.5;
constexpr int LineEditMargin = 2; // the line edit's own blank on each side of its text
constexpr int Unbounded = 100000;

// The size the control is meant to have: kept while the font is the one set here, renewed when
// something else (the font size setting) changed it since.
const char *const OwnPoints = "orvexOwnPoints";
const char *const FittedPoints = "orvexFittedPoints";

// Gives the control its own font shrunk until `fits` accepts it.
void fitControl(QWidget *control, const std::function<bool(const QFont &)> &fits)
{
    QFont font = control->font();
    const QVariant fitted = control->property(FittedPoints);
    if (!fitted.isValid() || !qFuzzyCompare(fitted.toReal(), font.pointSizeF()))
        control->setProperty(OwnPoints, font.pointSizeF());
    font.setPointSizeF(control->property(OwnPoints).toReal());
    font = shrunkToFit(font, fits);
    control->setFont(font);
    control->setProperty(FittedPoints, font.pointSizeF());
}

} // namespace

QFont shrunkToFit(QFont font, const std::function<bool(const QFont &)> &fits)
{
    while (font.pointSizeF() - Step >= SmallestPoints && !fits(font))
        font.setPointSizeF(font.pointSizeF() - Step);
    return font;
}

void fitToField(QLineEdit *field)
{
    const QMargins text = field->textMargins();
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const qreal room = field->width() - 2 * (frame + LineEditMargin) - text.left() - text.right();
    fitControl(field, [&](const QFont &font) { return QFontMetricsF(font).horizontalAdvance(field->text()) <= room; });
    field->home(false);
}

void fitToField(QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const bool wraps = label->wordWrap();
    // One line may overrun its height by the font's blank above and below the letters; wrapped
    // lines must all show.
    fitControl(label, [&](const QFont &font) {
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, wraps ? room.width() : Unbounded, Unbounded),
                                                             wraps ? Qt::TextWordWrap : 0, label->text());
        return needed.width() <= room.width() && (!wraps || needed.height() <= room.height());
    });
}

void fitToField(QListWidget *list)
{
    QStringList lines;
    lines.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    const QString widest = widestLine(list->font(), lines);
    // The item's text keeps a blank of the focus frame and one pixel on either side.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width() - 2 * textMargin;
    fitControl(list, [&](const QFont &font) { return QFontMetrics(font).horizontalAdvance(widest) <= room; });
}

} // namespace orvex
