// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphGeometry.h"

#include "core/results/ResultsRecord.h"
#include "core/text/Rounding.h"

#include <QStringList>

#include <cmath>

namespace orvex::GraphGeometry {

namespace {

using Record = ResultsRecord;

constexpr int Origin = 30;      // x0, and the distance of y0 from the bottom
constexpr int Margin = 35;      // surface size less the usable size
// The x range holds this many point steps: 1000 for a whole band, 100 for a zoom block.
constexpr int WholeRangeSteps = 1000;
constexpr int ZoomSteps = 100;
constexpr int MarkHalf = 4;
constexpr int Tenths = 10;
constexpr int LabelChars = 10;  // a zoomed label's number is cut to this length
constexpr double UnitHeight = 0.9; // of the vertical scale, where "[%]" stands
// Item 0 of every zoom list, standing for zoom 0.
const QString NoZoom = QStringLiteral("       ---");

// Rows of bands 2 and 3 beyond this count as strength 0.
constexpr int ShortBandRows = 900;

// Rows past the stored band, and rows past 900 in bands 2 and 3, read as 0, so the curve's tail
// lies on the x axis.
int strengthAt(const Record &record, const CurveRequest &request, int row)
{
    if (row > Record::BandRows)
        return 0;
    if ((request.band == 2 || request.band == 3) && row > ShortBandRows)
        return 0;
    return record.band(request.band, request.slot, row, 2);
}

// Cuts toward zero, unlike the half-even rounding of the curve points; the marks, the labels and
// the limit line use it.
int truncated(double value)
{
    return int(std::trunc(value));
}

// When last is null, the ninth tenth label carries the unit, as in bands 2 and 3.
struct FixedLabels
{
    const char *first;
    const char *tenths[9];
    const char *last; // nullptr: none
};

// Labels of the whole range of each band.
constexpr FixedLabels WholeRange[] = {
    {"0,00 Hz", {"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00", "9,00"}, "10,00 Hz"},
    {"10,0 Hz", {"20,0", "30,0", "40,0", "50,0", "60,0", "70,0", "80,0", "90,0", "100,0 Hz"}, nullptr},
    {"100 Hz", {"200", "300", "400", "500", "600", "700", "800", "900", "1000 Hz"}, nullptr},
    {"1 kHz", {"100", "200", "300", "400", "500", "600", "700", "800", "900"}, "1 MHz"},
};

struct ZoomedLabels
{
    QString first;
    QStringList tenths;
    QString last;
};

// A label in the language's way: its decimal comma and its unit after the last blank.
QString formatted(const QString &label, const ScreenNumbers &numbers)
{
    // For example, "10,00 Hz" gets the locale's decimal point, and "Hz" goes through numbers.unit;
    // a label with no blank comes back with only its comma replaced.
    QString text = label;
    text.replace(QLatin1Char(','), numbers.locale.decimalPoint());
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank + 1) + numbers.unit(QStringView(text).mid(blank + 1));
}

ZoomedLabels zoomedLabels(int band, int z, QLocale locale)
{
    // The general number format has no thousands separator.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Shortest form, cut to LabelChars characters, so a long fraction cannot widen a label.
    const auto number = [&locale](double v) {
        return locale.toString(v, 'g', QLocale::FloatingPointShortest).left(LabelChars);
    };
    const QString hz = QStringLiteral(" Hz");
    const QString khz = QStringLiteral(" kHz");
    ZoomedLabels labels;
    for (int k = 1; k < Tenths; ++k) {
        switch (band) {
        // Band 1, zoom 3: tenths 2.1 to 2.9, first 2 Hz, last 3 Hz; band 2, zoom 3: tenths 31 to
        // 39, first 30 Hz, last 40 Hz.
        case 1: labels.tenths << number(((z - 1) * Tenths + k) / double(Tenths)); break;
        case 2: labels.tenths << number(10 * z + k); break;
        case 3: labels.tenths << number(100 * z + 10 * k); break;
        default: labels.tenths << number(100 * (z - 1) + 10 * k); break;
        }
    }
    switch (band) {
    case 1: labels.first = number(z - 1) + hz; labels.last = number(z) + hz; break;
    case 2: labels.first = number(10 * z) + hz; labels.last = number(10 * z + 10) + hz; break;
    case 3: labels.first = number(100 * z) + hz; labels.last = number(100 * z + 100) + hz; break;
    default:
        // As in zoomSpan, zoom 1 of band 4 starts at 1 kHz, not 0; zoom 10 ends at "1 MHz", not
        // 1000 kHz.
        labels.first = (z == 1 ? QStringLiteral("1") : number(100 * (z - 1))) + khz;
        labels.last = z == Tenths ? QStringLiteral("1 MHz") : number(100 * z) + khz;
        break;
    }
    return labels;
}

} // namespace

QStringList zoomItems(int band, const QLocale &locale)
{
    // Item 0 is NoZoom and item z names block z, so the chosen index is the zoom value that
    // zoomSpan takes.
    QStringList items{NoZoom};
    // Bands 1 and 2 write ".00" after each bound with the locale's separator, as in "0.00 - 1.00".
    const QString hundredths = locale.decimalPoint() + QStringLiteral("00");
    switch (band) {
    case 1:
        // Band 1 has ten blocks and bands 2 and 3 have nine, since their ranges start at 10 and
        // 100; band 4 has ten.
        for (int i = 0; i < 10; ++i)
            items << QStringLiteral("%1%3 - %2%3").arg(i).arg(i + 1).arg(hundredths);
        break;
    case 2:
        for (int i = 1; i < 10; ++i)
            items << QStringLiteral("%1%3 - %2%3").arg(10 * i).arg(10 * i + 10).arg(hundredths);
        break;
    case 3:
        for (int i = 1; i < 10; ++i)
            items << QStringLiteral("%1 - %2").arg(100 * i).arg(100 * i + 100);
        break;
    default:
        items << QStringLiteral("    1k - 100k");
        for (int i = 1; i < 9; ++i)
            items << QStringLiteral("%1k - %2k").arg(100 * i).arg(100 * i + 100);
        items << QStringLiteral("900k - 1M");
        break;
    }
    return items;
}

Span bandSpan(int band)
{
    switch (band) {
    case 1: return {0, 10, false};
    case 2: return {10, 100, false};
    case 3: return {100, 1000, false};
    default: return {1, 1000, true};
    }
}

Span zoomSpan(int band, int zoom)
{
    switch (band) {
    case 1: return {zoom - 1, zoom, false};
    case 2: return {10 * zoom, 10 * zoom + 10, false};
    case 3: return {100 * zoom, 100 * zoom + 100, false};
    default: return {zoom == 1 ? 1 : 100 * (zoom - 1), 100 * zoom, true};
    }
}

// A 400 x 300 surface gives origin (30, 270) and ranges of 365 by 265.
Frame::Frame(QSize surface)
    : surface(surface)
    , x0(Origin)
    , y0(surface.height() - Origin)
    , rangeX(surface.width() - Margin)
    , rangeY(surface.height() - Margin)
{
}

Curve curve(const Record &record, const CurveRequest &request, QSize surface)
{
    const Frame frame(surface);
    // With rangeX 365, a whole band advances 0.365 px a point and a zoom block 3.65 px.
    const double stepX = double(frame.rangeX) / (request.zoom == 0 ? WholeRangeSteps : ZoomSteps);
    const double stepY = double(frame.rangeY) / 100;
    // Zoom 2 starts at row 101.
    const int firstRow = request.zoom == 0 ? 1 : (request.zoom - 1) * ZoomSteps + 1;
    Curve points;
    for (int j = 0; j < Points; ++j) {
        const int strength = strengthAt(record, request, firstRow + j);
        // y grows downward, so strength 100 stands rangeY above y0.
        points[j] = QPoint(frame.x0 + int(roundHalfEven(j * stepX)), frame.y0 - int(roundHalfEven(strength * stepY)));
    }
    return points;
}

int limitY(int limit, QSize surface)
{
    const Frame frame(surface);
    // Truncated as the 25 % marks are, so limit 50 with rangeY 265 lies at y0 - 132, on the 50
    // mark.
    return frame.y0 - truncated(limit / 100.0 * frame.rangeY);
}

Scale scale(int band, int zoom, QSize surface, const ScreenNumbers &numbers)
{
    const Frame f(surface);
    const int right = surface.width() - 1;
    Scale scale;
    // The x axis runs from the origin to the right edge, and the y axis from y0 up to pixel row 1.
    scale.axes = {QLine(Origin, f.y0, right, f.y0), QLine(f.x0, surface.height() - Origin, f.x0, 1)};

    scale.labels << Label{{f.x0 - 15, f.y0 - 20}, QStringLiteral("0")};
    const QStringList percents{QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100")};
    for (int q = 1; q <= 4; ++q) {
        // Four width-2 marks at the quarters of rangeY, one for each percent label.
        const int t = truncated(f.rangeY * (q / 4.0));
        scale.marks << Mark{QLine(f.x0 - MarkHalf, f.y0 - t, f.x0 + MarkHalf, f.y0 - t), 2};
        // Centred on its mark, but never above the surface, where "100" would be cut off.
        scale.labels << Label{{f.x0 - (q == 4 ? 25 : 19), qMax(0, f.y0 - t - 8)}, percents.at(q - 1)};
    }
    // The unit sits below "100", which is held inside the surface's top edge.
    scale.labels << Label{{f.x0 - 23, f.y0 - truncated(f.rangeY * UnitHeight) - 8}, QStringLiteral("[%]")};

    // Ten wide marks at the tenths of rangeX, then nine narrow ones at (2k + 1)/20, midway between
    // neighbouring tenths from the first on.
    for (int k = 1; k <= Tenths; ++k) {
        const int x = f.x0 + truncated(f.rangeX * (k / double(Tenths)));
        scale.marks << Mark{QLine(x, f.y0 - MarkHalf, x, f.y0 + MarkHalf), 2};
    }
    for (int k = 1; k < Tenths; ++k) {
        const int x = f.x0 + truncated(f.rangeX * ((2 * k + 1) / double(2 * Tenths)));
        scale.marks << Mark{QLine(x, f.y0 - MarkHalf, x, f.y0 + MarkHalf), 1};
    }

    QString first, last;
    QStringList tenths;
    if (zoom == 0) {
        // Indexed by band - 1, so a whole-range scale needs a band from 1 to 4.
        const FixedLabels &fixed = WholeRange[band - 1];
        first = QLatin1String(fixed.first);
        for (const char *text : fixed.tenths)
            tenths << QLatin1String(text);
        // A null last leaves the text empty, and then no end label is drawn.
        last = fixed.last ? QLatin1String(fixed.last) : QString();
    } else {
        ZoomedLabels zoomed = zoomedLabels(band, zoom, numbers.locale);
        first = zoomed.first;
        tenths = zoomed.tenths;
        last = zoomed.last;
    }
    scale.labels << Label{{f.x0 - 15, f.y0 + 5}, formatted(first, numbers)};
    for (int k = 1; k < Tenths; ++k)
        scale.labels << Label{{f.x0 + truncated(f.rangeX * (k / double(Tenths))) - 10, f.y0 + 6},
                              formatted(tenths.at(k - 1), numbers)};
    if (!last.isEmpty()) {
        // End labels of the whole range and of band 4 start 50 px before the axis end, others 40:
        // with rangeX 365, at x0 + 315 or x0 + 325.
        const int back = zoom == 0 || band == 4 ? 50 : 40;
        scale.labels << Label{{f.x0 + f.rangeX - back, f.y0 + 6}, formatted(last, numbers)};
    }
    return scale;
}

} // namespace orvex::GraphGeometry
