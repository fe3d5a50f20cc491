// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressGeometry.h"

#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"

#include <algorithm>
#include <cmath>

namespace orvex::ProgressGeometry {

namespace {

using GraphGeometry::Label;
using GraphGeometry::Mark;

constexpr int Left = 48;    // room for the value labels
constexpr int Right = 14;
constexpr int Top = 12;
constexpr int Bottom = 26;  // room for the date labels
constexpr int Inset = 14;   // the first and last measurement stand clear of the axes
constexpr int MarkHalf = 4;
constexpr int ValueSteps = 4;
constexpr int DigitWidth = 7;      // of the label font, to set a value label right of its mark
constexpr int DateLabelWidth = 84; // a date label and the gap to the next one
constexpr int DateTimeLabelWidth = 150; // the same with the time of day
constexpr int MinApart = 12;       // between two measurements' dots, so that both are seen
constexpr int MaxBarWidth = 18;
constexpr int PercentTop = 100;

QRect plotOf(QSize surface)
{
    return QRect(QPoint(Left, Top), QPoint(surface.width() - 1 - Right, surface.height() - 1 - Bottom));
}

// Where each measurement stands: by its date when every date is known and they differ, else
// evenly, in their order.
QList<int> positions(const QList<std::optional<double>> &dates, const QRect &plot)
{
    const qsizetype n = dates.size();
    const int first = plot.left() + Inset;
    const int width = plot.width() - 2 * Inset;
    QList<int> xs;
    if (n == 1)
        return {plot.center().x()};
    const bool allKnown = std::all_of(dates.cbegin(), dates.cend(), [](const auto &d) { return d.has_value(); });
    double low = 0, high = 0;
    if (allKnown && n > 1) {
        const auto [min, max] = std::minmax_element(dates.cbegin(), dates.cend());
        low = **min;
        high = **max;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const double share = high > low ? (*dates.at(i) - low) / (high - low) : double(i) / double(n - 1);
        xs.append(first + int(std::lround(share * width)));
    }
    // Two measurements of one day among months would be drawn as one.
    for (qsizetype i = 1; i < n; ++i) {
        if (xs.at(i) - xs.at(i - 1) < MinApart && allKnown && std::floor(*dates.at(i)) == std::floor(*dates.at(i - 1))) {
            for (qsizetype k = 0; k < n; ++k)
                xs[k] = first + int(std::lround(double(k) / double(n - 1) * width));
            break;
        }
    }
    return xs;
}

// The day of a date-time value.
std::optional<QDate> dayOf(const std::optional<double> &date)
{
    if (!date)
        return std::nullopt;
    return DateTimeValue::toDateTime(*date).date();
}

// Whether another measurement next to this one shares its day: its label then tells the time too.
bool sharesDay(const QList<std::optional<double>> &dates, qsizetype i)
{
    const std::optional<QDate> day = dayOf(dates.at(i));
    return (i > 0 && dayOf(dates.at(i - 1)) == day) || (i + 1 < dates.size() && dayOf(dates.at(i + 1)) == day);
}

// The value axis' step: 1, 2 or 5 times a power of ten, so that four steps reach `highest`.
int valueStep(double highest)
{
    const double raw = std::max(1.0, highest) / ValueSteps;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (multiple * magnitude >= raw)
            return std::max(1, int(std::lround(multiple * magnitude)));
    }
    return int(std::lround(10 * magnitude));
}

class Builder
{
public:
    Builder(const QList<std::optional<double>> &dates, int top, QSize surface)
        : m_plot(plotOf(surface))
        , m_surfaceWidth(surface.width())
        , m_top(top)
        , m_xs(positions(dates, m_plot))
    {
        m_chart.plot = m_plot;
        m_chart.scale.axes = {QLine(m_plot.left(), m_plot.bottom(), m_plot.right(), m_plot.bottom()),
                              QLine(m_plot.left(), m_plot.bottom(), m_plot.left(), m_plot.top())};
        valueScale(top / ValueSteps);
        dateScale(dates);
    }

    int y(double value) const
    {
        const double share = std::clamp(value / m_top, 0.0, 1.0);
        return m_plot.bottom() - int(std::lround(share * (m_plot.bottom() - m_plot.top())));
    }

    const QList<int> &xs() const { return m_xs; }
    Chart &chart() { return m_chart; }

private:
    void valueScale(int step)
    {
        for (int k = 0; k <= ValueSteps; ++k) {
            const int value = k * step;
            const int at = y(value);
            const QString text = QString::number(value);
            if (k > 0)
                m_chart.scale.marks << Mark{QLine(m_plot.left() - MarkHalf, at, m_plot.left() + MarkHalf, at), 2};
            m_chart.scale.labels << Label{{m_plot.left() - 8 - DigitWidth * int(text.size()), at - 8}, text};
        }
    }

    // A mark at every measurement; a date below as many as there is room for, the newest always,
    // with the time of day where two share a day.
    // A label stays on the surface.
    void dateScale(const QList<std::optional<double>> &dates)
    {
        QList<Label> labels;
        QList<int> widths; // of each label and the gap after it
        for (qsizetype i = 0; i < m_xs.size(); ++i) {
            const int x = m_xs.at(i);
            m_chart.scale.marks << Mark{QLine(x, m_plot.bottom() - MarkHalf, x, m_plot.bottom() + MarkHalf), 1};
            if (!dates.at(i))
                continue;
            const QDateTime when = DateTimeValue::toDateTime(*dates.at(i));
            const bool withTime = sharesDay(dates, i);
            const QString text = withTime ? LocaleFormat::shortDate(when.date()) + QLatin1Char(' ')
                    + LocaleFormat::shortTime(when.time())
                                          : LocaleFormat::shortDate(when.date());
            const int width = withTime ? DateTimeLabelWidth : DateLabelWidth;
            const int left = std::clamp(x - width / 2, 0, std::max(0, m_surfaceWidth - width));
            const bool newest = i == m_xs.size() - 1;
            const auto crowds = [&labels, &widths, left] {
                return !labels.isEmpty() && left - labels.last().topLeft.x() < widths.last();
            };
            if (newest) {
                while (crowds()) {
                    labels.removeLast();
                    widths.removeLast();
                }
            } else if (crowds()) {
                continue;
            }
            labels << Label{{left, m_plot.bottom() + 6}, text};
            widths << width;
        }
        m_chart.scale.labels += labels;
    }

    QRect m_plot;
    int m_surfaceWidth;
    double m_top;
    QList<int> m_xs;
    Chart m_chart;
};

QList<std::optional<double>> datesOf(const QList<Progress::Measurement> &measurements)
{
    QList<std::optional<double>> dates;
    for (const Progress::Measurement &m : measurements)
        dates << m.date;
    return dates;
}

} // namespace

Chart findings(const QList<Progress::Measurement> &measurements, QSize surface)
{
    int highest = 0;
    for (const Progress::Measurement &m : measurements)
        highest = std::max(highest, *std::max_element(m.findings.cbegin(), m.findings.cend()));
    Builder builder(datesOf(measurements), ValueSteps * valueStep(highest), surface);
    for (const int band : Progress::ShownOrder) {
        QList<QPoint> curve;
        for (qsizetype i = 0; i < measurements.size(); ++i)
            curve << QPoint(builder.xs().at(i), builder.y(measurements.at(i).findings.at(band - 1)));
        builder.chart().curves << curve;
    }
    return builder.chart();
}

Chart minutes(const QList<Progress::Measurement> &measurements, QSize surface)
{
    qint64 highest = 0;
    for (const Progress::Measurement &m : measurements)
        highest = std::max(highest, m.minutes);
    Builder builder(datesOf(measurements), ValueSteps * valueStep(double(highest)), surface);
    const QList<int> &xs = builder.xs();
    int spacing = builder.chart().plot.width();
    for (qsizetype i = 1; i < xs.size(); ++i)
        spacing = std::min(spacing, xs.at(i) - xs.at(i - 1));
    const int width = std::clamp(spacing * 3 / 5, 3, MaxBarWidth);
    const int base = builder.chart().plot.bottom();
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const int top = builder.y(double(measurements.at(i).minutes));
        builder.chart().bars << QRect(QPoint(xs.at(i) - width / 2, top),
                                      QPoint(xs.at(i) - width / 2 + width - 1, base));
    }
    return builder.chart();
}

Chart strength(const QList<Progress::Strength> &strengths, int limit, QSize surface)
{
    QList<std::optional<double>> dates;
    for (const Progress::Strength &s : strengths)
        dates << s.date;
    Builder builder(dates, PercentTop, surface);
    QList<QPoint> curve;
    for (qsizetype i = 0; i < strengths.size(); ++i)
        curve << QPoint(builder.xs().at(i), builder.y(strengths.at(i).percent));
    Chart &chart = builder.chart();
    chart.curves << curve;
    const int at = builder.y(limit);
    chart.limit = QLine(chart.plot.left(), at, chart.plot.right(), at);
    return chart;
}

} // namespace orvex::ProgressGeometry
