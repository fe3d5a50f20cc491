// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include "BandView.h"
#include "Findings.h"
#include "OutputList.h"
#include "core/results/ResultsRecord.h"
#include "core/text/ScreenNumbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orvex::Progress {

namespace {

using Record = ResultsRecord;

// The dates the calendar holds: 30 December 1899 up to the end of the year 9999.
constexpr double LastDay = 2958466;

// Where one band ends and the next begins: half a step above the band's highest frequency.
constexpr double Band1Below = 9.995;
// Band 2 steps by 0.1 Hz, band 3 by 1 Hz and band 4 by 1 kHz, so each bound is half a step above
// 99.9 Hz, 999 Hz and 1000 kHz.
constexpr double Band2Below = 99.95;
constexpr double Band3Below = 999.5;
constexpr double Band4Below = 1000500;
constexpr double Kilo = 1000;

// Turns a finding's code into its 1-based row: band 1 code 0 (0.00 Hz) is row 1, and bands 2 and 3
// start at code 100, so code 100 is row 1.
int rowOf(int band, int code)
{
    switch (band) {
    case 1: return code + 1;
    case 2:
    case 3: return code - 99;
    default: return code;
    }
}

int codeOf(int band, int row)
{
    return Record::bandCode(band, row);
}

} // namespace

QString bandName(int band, int language)
{
    // An out-of-range band is held to band 1 or 4 rather than read past the array.
    static const char *const ranges[Bands] = {"0.00–9.99 Hz", "10.0–99.9 Hz", "100–999 Hz", "1–1000 kHz"};
    return ScreenNumbers::ofLanguage(language).line(QString::fromUtf8(ranges[std::clamp(band, 1, Bands) - 1]));
}

std::optional<double> measurementDate(const Record &record, int slot)
{
    const double date = record.date(slot);
    // A non-finite, negative or out-of-calendar value leaves the slot without a date instead of
    // giving a false one.
    if (!std::isfinite(date) || date < 0 || date >= LastDay)
        return std::nullopt;
    return date;
}

QList<Measurement> measurements(const Record &record, int limit)
{
    QList<Measurement> list;
    const int count = record.measurementCount();
    list.reserve(count);
    // Slot 1 is the newest, so counting down from the highest slot puts the list oldest first.
    for (int slot = count; slot >= 1; --slot) {
        Measurement m;
        m.slot = slot;
        m.date = measurementDate(record, slot);
        for (int band = 1; band <= Bands; ++band)
            m.findings[band - 1] = Findings::count(record, Findings::View{slot, band, 0, limit});
        const OutputList::Rows rows = record.outputRows(slot);
        m.entries = OutputList::count(rows);
        m.minutes = OutputList::totalMinutes(rows);
        list.append(m);
    }
    return list;
}

double Frequency::hz() const
{
    return BandView::frequencyHz(band, codeOf(band, row));
}

QString Frequency::text() const
{
    const int code = codeOf(band, row);
    switch (band) {
    // Band 1 codes count hundredths and band 2 codes count tenths: 783 is "7.83 Hz" and 455 is
    // "45.5 Hz".
    case 1: return QString::number(code / 100.0, 'f', 2) + QStringLiteral(" Hz");
    case 2: return QString::number(code / 10.0, 'f', 1) + QStringLiteral(" Hz");
    case 3: return QString::number(code) + QStringLiteral(" Hz");
    default: return QString::number(code) + QStringLiteral(" kHz");
    }
}

std::optional<Frequency> locate(double hz)
{
    // NaN, negative values and anything from 1000.5 kHz up have no band row.
    if (!std::isfinite(hz) || hz < 0 || hz >= Band4Below)
        return std::nullopt;
    // 7.834 Hz gives code 783 in band 1; 9.996 Hz falls past the bound and gives code 100 in band
    // 2, that is 10.0 Hz.
    if (hz < Band1Below)
        return fromCode(1, int(std::lround(hz * 100)));
    if (hz < Band2Below)
        return fromCode(2, int(std::lround(hz * 10)));
    if (hz < Band3Below)
        return fromCode(3, int(std::lround(hz)));
    // Kilohertz are rounded, with at least 1: 999.6 Hz gives code 1, which is 1 kHz.
    return fromCode(4, qMax(1, int(std::lround(hz / Kilo))));
}

Frequency fromCode(int band, int code)
{
    const int b = qBound(1, band, Bands);
    // The row is held between 1 and the band's row count, so a code beyond the band lands on its
    // first or last row.
    return {b, qBound(1, rowOf(b, code), Record::BandCounts[b - 1])};
}

std::optional<Frequency> parse(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d+(?:[.,]\d*)?)\s*(hz|khz|k)?\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double hz = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Both "k" and "kHz" start with k: "1,5 kHz" becomes 1.5, then 1500 Hz, which rounds to 2 kHz
    // in band 4.
    if (match.captured(2).startsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        hz *= Kilo;
    return locate(hz);
}

QList<Strength> strengths(const Record &record, const Frequency &frequency)
{
    QList<Strength> list;
    const int count = record.measurementCount();
    list.reserve(count);
    // Oldest first, like measurements(), so both can share one time axis.
    for (int slot = count; slot >= 1; --slot)
        list.append({slot, measurementDate(record, slot), record.band(frequency.band, slot, frequency.row, 2)});
    return list;
}

} // namespace orvex::Progress
