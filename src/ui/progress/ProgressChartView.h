// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/ProgressGeometry.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace orvex {

// One progress graph on the white surface of the analysis graph: the series' names above the plot,
// axes and scale, a coloured curve per series with a dot at every measurement, bars, the red limit
// line, and a note where there is nothing to draw. The chart is laid out again for every size.
class ProgressChartView : public QWidget
{
    Q_OBJECT

public:
    using Layout = std::function<ProgressGeometry::Chart(QSize surface)>;

    explicit ProgressChartView(QWidget *parent = nullptr);

    // What to draw; `names` names the curves in the legend (none: no legend). Repaints.
    void showChart(Layout layout, const QStringList &names = {}, const QString &note = {});
    // The chart below the legend, in its own coordinates; the legend's items in the view's.
    const ProgressGeometry::Chart &chart() const { return m_chart; }
    QList<QRect> legendItems() const;
    int legendHeight() const;

    // Paints the graph on any paint device of the surface's size.
    void paint(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize chartSurface() const;

    Layout m_layout;
    ProgressGeometry::Chart m_chart;
    QStringList m_names;
    QString m_note;
};

} // namespace orvex
