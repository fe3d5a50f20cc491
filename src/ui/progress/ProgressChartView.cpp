// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChartView.h"

#include "ui/analysis/GraphView.h"

#include <QPainter>

namespace orvex {

namespace {

constexpr int CurveWidth = 2;
constexpr int DotRadius = 3;
constexpr int LegendLine = 18;
constexpr int LegendGap = 6;
constexpr int LegendRow = 16;

// Curve colours: the first in the analysis graph's blue, then colours told apart also in grey.
QColor curveColor(int index)
{
    // The colours repeat in a cycle: with four entries, a fifth series (index 4) gets the first
    // colour again.
    static const QColor colors[] = {GraphView::CurveColor, QColor(0, 140, 0), QColor(225, 110, 0),
                                    QColor(140, 0, 160)};
    return colors[index % std::size(colors)];
}

const QColor BarColor(0, 120, 160);

} // namespace

// Left to right above the plot, in rows as the width allows, so that it never covers a curve.
QList<QRect> ProgressChartView::legendItems() const
{
    const QFontMetrics metrics = fontMetrics();
    QList<QRect> items;
    // The first item starts one gap in from the left and half a gap, 3 pixels, from the top.
    QPoint at(LegendGap, LegendGap / 2);
    for (const QString &name : m_names) {
        // Each item is made of the sample line, a gap, the name's advance and one spare pixel. A
        // name 50 pixels wide gives 18 + 6 + 50 + 1 = 75.
        const int width = LegendLine + LegendGap + metrics.horizontalAdvance(name) + 1;
        // A row wraps only when it already holds an item. An item wider than the view therefore
        // sits alone on the first row instead of opening an empty row before it.
        if (at.x() > LegendGap && at.x() + width > this->width()) // a new row
            at = QPoint(LegendGap, at.y() + LegendRow);
        items << QRect(at, QSize(width, LegendRow));
        // The next item begins two gaps, 12 pixels, after this one.
        at.rx() += width + 2 * LegendGap;
    }
    return items;
}

int ProgressChartView::legendHeight() const
{
    const QList<QRect> items = legendItems();
    // With no names there is no legend band. Otherwise the band ends 3 pixels below the last row:
    // one row at y 3, 16 high, has bottom 18, which gives 22.
    return items.isEmpty() ? 0 : items.last().bottom() + 1 + LegendGap / 2;
}

QSize ProgressChartView::chartSurface() const
{
    // Clamped at zero, so a view shorter than its legend still gives the layout a valid, empty
    // size.
    return QSize(width(), std::max(0, height() - legendHeight()));
}

ProgressChartView::ProgressChartView(QWidget *parent)
    : QWidget(parent)
{
    // paint() fills the whole rect white, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressChartView::showChart(Layout layout, const QStringList &names, const QString &note)
{
    m_layout = std::move(layout);
    m_names = names;
    m_note = note;
    // The chart is laid out at once for the current size, so chart() is valid before any resize.
    // With no layout the chart is empty.
    m_chart = m_layout ? m_layout(chartSurface()) : ProgressGeometry::Chart{};
    update();
}

void ProgressChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every new size lays the chart out again through the stored layout, so the curves always
    // match the surface they are drawn on.
    if (m_layout)
        m_chart = m_layout(chartSurface());
}

void ProgressChartView::paint(QPainter &painter) const
{
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font());
    const QList<QRect> legend = legendItems();
    for (qsizetype i = 0; i < legend.size(); ++i) {
        const QRect &item = legend.at(i);
        // The sample line runs through the vertical middle of its legend row, level with the
        // centred name.
        const int middle = item.top() + LegendRow / 2;
        painter.setPen(QPen(curveColor(int(i)), CurveWidth + 1));
        painter.drawLine(item.left(), middle, item.left() + LegendLine, middle);
        painter.setPen(Qt::black);
        painter.drawText(item.adjusted(LegendLine + LegendGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         m_names.at(i));
    }

    painter.save();
    // From here on, drawing uses the chart's own coordinates, moved down below the legend to match
    // the surface the layout was given. restore() undoes this.
    painter.translate(0, legendHeight());
    const QSize surface = chartSurface();
    painter.setPen(QPen(Qt::black, GraphView::AxisWidth));
    painter.drawLines(m_chart.scale.axes);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BarColor);
    for (const QRect &bar : m_chart.bars)
        painter.drawRect(bar);
    if (m_chart.limit) {
        painter.setPen(QPen(GraphView::LimitColor, GraphView::AxisWidth));
        painter.drawLine(*m_chart.limit);
    }
    GraphView::paintMarksAndLabels(painter, m_chart.scale, surface);

    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < m_chart.curves.size(); ++i) {
        const QList<QPoint> &curve = m_chart.curves.at(i);
        const QColor color = curveColor(int(i));
        painter.setPen(QPen(color, CurveWidth));
        painter.drawPolyline(curve.constData(), int(curve.size()));
        // The dots as round points of a wide pen: one call for the whole curve.
        painter.setPen(QPen(color, 2 * DotRadius + 1, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(curve.constData(), int(curve.size()));
    }
    if (!m_note.isEmpty()) {
        painter.setPen(Qt::black);
        // The note is centred in the plot with a gap of inset on every side and wraps to fit.
        painter.drawText(m_chart.plot.adjusted(LegendGap, LegendGap, -LegendGap, -LegendGap),
                         Qt::AlignCenter | Qt::TextWordWrap, m_note);
    }
    painter.restore();
}

void ProgressChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

} // namespace orvex
