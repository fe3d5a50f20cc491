#include "FitText.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>

namespace orvex {

namespace {

constexpr qreal SmallestPoints = 6.0;
constexpr qreal Step = 0.5;
constexpr int LineEditMargin = 2; // the line edit's own blank on each side of its text

// The size the field is meant to have: kept while the font is the one set here, renewed when
// something else (the font size setting) changed it since.
const char *const OwnPoints = "orvexOwnPoints";
const char *const FittedPoints = "orvexFittedPoints";

} // namespace

void fitToField(QLineEdit *field)
{
    QFont font = field->font();
    const QVariant fitted = field->property(FittedPoints);
    if (!fitted.isValid() || !qFuzzyCompare(fitted.toReal(), font.pointSizeF()))
        field->setProperty(OwnPoints, font.pointSizeF());
    font.setPointSizeF(field->property(OwnPoints).toReal());

    const QMargins text = field->textMargins();
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const qreal room = field->width() - 2 * (frame + LineEditMargin) - text.left() - text.right();
    while (font.pointSizeF() - Step >= SmallestPoints && QFontMetricsF(font).horizontalAdvance(field->text()) > room)
        font.setPointSizeF(font.pointSizeF() - Step);

    field->setFont(font);
    field->setProperty(FittedPoints, font.pointSizeF());
    field->home(false);
}

} // namespace orvex
