// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GraphGeometry.h"
#include "Progress.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace orvex {

// Everything the progress graphs draw, in surface pixels: the measurements along a time axis
// labelled with their dates, a value axis with its scale, and the curves, bars and limit line.
namespace ProgressGeometry {

struct Chart
{
    QRect plot;                   // inside the axes
    GraphGeometry::Scale scale;   // axes, marks and labels
    QList<QList<QPoint>> curves;  // one per series, a point per measurement
    QList<QRect> bars;            // a bar per measurement
    std::optional<QLine> limit;   // the limit line
};

// The findings at the limit of each band: four curves, in the main window's order of the bands.
Chart findings(const QList<Progress::Measurement> &measurements, QSize surface);
// The output list's minutes: a bar per measurement.
Chart minutes(const QList<Progress::Measurement> &measurements, QSize surface);
// One frequency's strength in per cent, with the limit line.
Chart strength(const QList<Progress::Strength> &strengths, int limit, QSize surface);

} // namespace ProgressGeometry

} // namespace orvex
