// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphView.h"

#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"

#include <QPainter>

namespace orvex {

namespace {

// Pen width of the curve in logical pixels.
constexpr int CurveWidth = 1;
constexpr int LabelPoints = 10;

// Families are tried in order; the sans-serif hint covers a system with none of them.
QFont labelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(LabelPoints);
    return font;
}

} // namespace

GraphView::GraphView(QWidget *parent)
    : QWidget(parent)
{
    // paint fills the whole rectangle white, so Qt does not have to erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphView::showCurve(const GraphGeometry::Curve &curve, int band, int zoom)
{
    m_curve = curve;
    m_band = band;
    m_zoom = zoom;
    // update only schedules a repaint, so several calls in a row paint once.
    update();
}

void GraphView::setLimit(int percent)
{
    m_limit = percent;
    update();
}

QString GraphView::spanText(const GraphGeometry::Span &span, int language)
{
    // The kilohertz flag picks the message, and low and high fill its first and second places.
    return Catalogue::instance()
        .text(span.kilohertz ? Msg::KilohertzRange : Msg::HertzRange, language)
        .arg(span.low)
        .arg(span.high);
}

void GraphView::setNumbers(const ScreenNumbers &numbers)
{
    m_numbers = numbers;
    update();
}

void GraphView::paint(QPainter &painter) const
{
    const QSize surface = size();
    // Drawing order: white fill, axes, limit line, marks and labels, and the curve last, so it
    // lies above the limit line.
    painter.fillRect(rect(), Qt::white);
    const GraphGeometry::Scale scale = GraphGeometry::scale(m_band, m_zoom, surface, m_numbers);

    painter.setPen(QPen(Qt::black, AxisWidth));
    painter.drawLines(scale.axes);

    const int limitY = GraphGeometry::limitY(m_limit, surface);
    painter.setPen(QPen(LimitColor, AxisWidth));
    // The limit line runs from the frame's left x to the last pixel column.
    painter.drawLine(GraphGeometry::Frame(surface).x0, limitY, surface.width() - 1, limitY);

    paintMarksAndLabels(painter, scale, surface);

    // Antialiasing is switched on only now, so the axes and lines drawn before it stay sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CurveColor, CurveWidth));
    painter.drawPolyline(m_curve.data(), int(m_curve.size()));
}

void GraphView::paintMarksAndLabels(QPainter &painter, const GraphGeometry::Scale &scale, QSize surface)
{
    for (const GraphGeometry::Mark &mark : scale.marks) {
        painter.setPen(QPen(Qt::black, mark.width));
        painter.drawLine(mark.line);
    }
    painter.setPen(Qt::black);
    painter.setFont(labelFont());
    for (const GraphGeometry::Label &label : scale.labels)
        painter.drawText(QRect(label.topLeft, QSize(surface.width(), surface.height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.text);
}

void GraphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole graph is painted on every event, whatever region the event names.
    paint(painter);
}

} // namespace orvex
