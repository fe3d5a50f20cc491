// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/ScreenNumbers.h"

#include <QLine>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

namespace orvex {

class ResultsRecord;

// Everything the analysis window's graph draws, in surface pixels: the curve of one band of a
// measurement, the limit line, the axes, the scale marks and their labels.
namespace GraphGeometry {

constexpr int Points = 1001;
using Curve = std::array<QPoint, Points>;

// The zoom items of a band's range: "       ---" and the blocks of 100 rows, the decimals of bands 1
// and 2 with `locale`'s decimal separator.
QStringList zoomItems(int band, const QLocale &locale);

// The frequencies a band (1 to 4) or one of its zoom blocks (1 to 10) spans: whole hertz, or whole
// kilohertz in band 4.
struct Span
{
    int low;
    int high;
    bool kilohertz;
};
Span bandSpan(int band);
Span zoomSpan(int band, int zoom);

// The plot area of a surface: origin (30, height - 30), usable width and height 35 less.
struct Frame
{
    explicit Frame(QSize surface);
    QSize surface;
    int x0, y0;
    int rangeX, rangeY;
};

struct CurveRequest
{
    int slot;
    int band; // 1 to 4
    int zoom; // 0 whole band, else the block of 100 rows
};

// Point j stands for row j + 1 of the band, or, zoomed, for row (zoom - 1) x 100 + j + 1; only the
// first 101 points of a zoomed curve fall inside the surface.
Curve curve(const ResultsRecord &record, const CurveRequest &request, QSize surface);

// Height of the red limit line.
int limitY(int limit, QSize surface);

struct Mark
{
    QLine line;
    int width; // pen width
};

struct Label
{
    QPoint topLeft;
    QString text;
};

struct Scale
{
    QList<QLine> axes;
    QList<Mark> marks;
    QList<Label> labels;
};

// Axes, marks and labels, the numbers and units as `numbers` writes them.
Scale scale(int band, int zoom, QSize surface, const ScreenNumbers &numbers);

} // namespace GraphGeometry

} // namespace orvex
