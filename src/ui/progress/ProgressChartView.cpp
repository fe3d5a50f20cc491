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

// Curve colours: band 1 in the analysis graph's blue, then colours told apart also in grey.
QColor curveColor(int index)
{
    static const QColor colors[] = {GraphView::CurveColor, QColor(0, 140, 0), QColor(225, 110, 0),
                                    QColor(140, 0, 160)};
    return colors[index % std::size(colors)];
}

const QColor BarColor(0, 120, 160);

} // namespace

ProgressChartView::ProgressChartView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressChartView::showChart(Layout layout, const QStringList &names, const QString &note)
{
    m_layout = std::move(layout);
    m_names = names;
    m_note = note;
    m_chart = m_layout ? m_layout(size()) : ProgressGeometry::Chart{};
    update();
}

void ProgressChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_layout)
        m_chart = m_layout(size());
}

void ProgressChartView::paint(QPainter &painter) const
{
    const QSize surface = size();
    painter.fillRect(rect(), Qt::white);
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

    // The legend, at the top right of the plot.
    const QFontMetrics metrics = painter.fontMetrics();
    int y = m_chart.plot.top() + LegendGap;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const int textWidth = metrics.horizontalAdvance(m_names.at(i));
        const int x = m_chart.plot.right() - LegendGap - textWidth - LegendGap - LegendLine;
        painter.setPen(QPen(curveColor(int(i)), CurveWidth + 1));
        painter.drawLine(x, y + LegendRow / 2, x + LegendLine, y + LegendRow / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + LegendLine + LegendGap, y, textWidth + 1, LegendRow),
                         Qt::AlignLeft | Qt::AlignVCenter, m_names.at(i));
        y += LegendRow;
    }
    if (!m_note.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(m_chart.plot.adjusted(LegendGap, LegendGap, -LegendGap, -LegendGap),
                         Qt::AlignCenter | Qt::TextWordWrap, m_note);
    }
}

void ProgressChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

} // namespace orvex
