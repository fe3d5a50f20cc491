// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/GraphGeometry.h"

#include <QColor>
#include <QWidget>

namespace orvex {

// The white graph surface: axes, scale, the red limit line and the blue curve last computed.
// It paints in logical pixels, so it stays sharp at any size and pixel ratio.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget *parent = nullptr);

    // The curve and the band and zoom its scale belongs to; repaints.
    void showCurve(const GraphGeometry::Curve &curve, int band, int zoom);
    // The limit line's position in per cent; repaints.
    void setLimit(int percent);
    // The language's way of writing the scale's numbers and units.
    void setNumbers(const ScreenNumbers &numbers);

    const GraphGeometry::Curve &curve() const { return m_curve; }
    int limit() const { return m_limit; }

    // Paints the whole graph on any paint device of the surface's size.
    void paint(QPainter &painter) const;

    // A span of frequencies in a catalogue language's words: "10 Hz – 100 Hz".
    static QString spanText(const GraphGeometry::Span &span, int language);

    // The scale's marks and labels as every graph of the program draws them.
    static void paintMarksAndLabels(QPainter &painter, const GraphGeometry::Scale &scale, QSize surface);
    static constexpr int AxisWidth = 2;
    static inline const QColor LimitColor{255, 0, 0};
    static inline const QColor CurveColor{0, 0, 255};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphGeometry::Curve m_curve{}; // all (0, 0) before the first computation
    int m_band = 4;
    int m_zoom = 0;
    int m_limit = 0;
    ScreenNumbers m_numbers{QLocale::system()};
};

} // namespace orvex
