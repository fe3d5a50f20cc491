// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultLists.h"

#include "ResultsRecord.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <QStringBuilder>

namespace orvex::ResultLists {

namespace {

using Record = ResultsRecord;
using TextHelpers::padForLists;

const QString Blanks8 = QStringLiteral("        ");
const QString Percent = QStringLiteral(" % ");
const QString BandRule = QString(18, QLatin1Char('_'));
const QString OutputRule = QString(36, QLatin1Char('_'));
constexpr int DateLength = 40;

struct BandCaptions
{
    const char *range;
    const char *columns;
};

// Header lines 2 and 5 of the lists of bands 1 to 4.
constexpr BandCaptions Captions[] = {
    {" 1 -10 Hz", "  Hz            %"},
    {" 10 - 100 Hz", "  Hz            %"},
    {" 100-1000 Hz", "  Hz            %"},
    {" 1 kHz - 1000 kHz", "  kHz          %"},
};

QString caption(const QString &frequencyCaption)
{
    return QStringLiteral("  ") + frequencyCaption;
}

} // namespace

// The code becomes the frequency by its band's scale. Band 1 is in hundredths, so code 783 reads
// 7.83. Band 2 is in tenths, so 456 reads 45.6. Band 3 is whole Hz. Band 4, and any other number,
// is the code padded by padForLists. Eight blanks, the strength and " % " follow.
QString findingLine(int band, int code, int strength)
{
    QString frequency;
    switch (band) {
    case 1: frequency = QStringLiteral("  ") + formatFixed(code * 0.01, 2); break;
    case 2: frequency = QStringLiteral("  ") + formatFixed(code * 0.1, 1); break;
    case 3: frequency = QStringLiteral("  ") + QString::number(code); break;
    default: frequency = padForLists(QString::number(code)); break;
    }
    // Built in one piece: a refresh makes thousands of these lines.
    return frequency % Blanks8 % QString::number(strength) % Percent;
}

// The six header lines are rule, range, empty line, caption, column heads and rule. Each row from
// 1 to BandCounts[band - 1] is read with its strength in column 2 and its code in column 1. A row
// is a finding when strength >= limit, so at limit 80 a strength of exactly 80 is listed.
BandList bandList(const Record &record, int slot, int band, int limit, const QString &frequencyCaption)
{
    Q_ASSERT(band >= 1 && band <= 4);
    const BandCaptions &captions = Captions[band - 1];
    BandList list;
    list.lines = {BandRule, QLatin1String(captions.range), QString(), caption(frequencyCaption),
                  QLatin1String(captions.columns), BandRule};
    for (int row = 1; row <= Record::BandCounts[band - 1]; ++row) {
        const int strength = record.band(band, slot, row, 2);
        if (strength >= limit) {
            list.lines << findingLine(band, record.band(band, slot, row, 1), strength);
            ++list.findings;
        }
    }
    return list;
}

// The number of decimals falls as the frequency grows: two below 10 Hz, one below 100, none below
// 1000. From 1000 Hz the value is shown in kHz with no decimals. Minutes come before per cent,
// each as its wholePart. The analysis layout differs only below 10 Hz, with one blank less in
// front and one more after.
QString outputLine(double hz, double percent, double minutes, OutputLayout layout)
{
    QString frequency;
    if (hz < 10 && layout == OutputLayout::AnalysisWindow)
        frequency = QStringLiteral(" ") + padForLists(formatFixed(hz, 2)) + QStringLiteral("   Hz        ");
    else if (hz < 10)
        frequency = QStringLiteral("  ") + padForLists(formatFixed(hz, 2)) + QStringLiteral("  Hz        ");
    else if (hz < 100)
        frequency = QStringLiteral("  ") + padForLists(formatFixed(hz, 1)) + QStringLiteral("  Hz        ");
    else if (hz < 1000)
        frequency = QStringLiteral(" ") + padForLists(formatFixed(hz, 0)) + QStringLiteral("  Hz        ");
    else
        frequency = padForLists(formatFixed(hz / 1000, 0)) + QStringLiteral("   kHz      ");
    return frequency + QString::number(wholePart(minutes)) + QStringLiteral(" min.      ")
        + QString::number(wholePart(percent)) + Percent;
}

OutputList outputList(const Record &record, int slot, const QString &frequencyCaption)
{
    OutputList list;
    // The entry count is stored as a double in row OutCountRow, column 1. A count of 0 or less, or
    // above MaxOutputs, returns a list with no lines and 0 entries.
    const qint64 n = wholePart(record.out(slot, Record::OutCountRow, 1));
    if (n <= 0 || n > Record::MaxOutputs)
        return list;
    list.entries = int(n);
    list.lines = {OutputRule, QStringLiteral(" 0 - 1000 kHz"), QString(), caption(frequencyCaption),
                  QStringLiteral("  Hz / kHz        min.          %"), OutputRule};
    for (int row = 1; row <= list.entries; ++row) {
        const double minutes = record.out(slot, row, 3);
        list.lines << outputLine(record.out(slot, row, 1), record.out(slot, row, 2), minutes);
        // The total adds the same wholePart that each line shows, so it always equals the sum of
        // the printed minutes.
        list.totalMinutes += wholePart(minutes);
    }
    return list;
}

QString measurementDate(const Record &record, int slot)
{
    // The stored value is turned into a date-time, formatted for the locale, then cut to
    // DateLength characters.
    return LocaleFormat::dateTime(DateTimeValue::toDateTime(record.date(slot))).left(DateLength);
}

QString bandRange(int band)
{
    static const QString ranges[] = {QStringLiteral("0.01 - 9.99 Hz"), QStringLiteral("10.0 - 99.9 Hz"),
                                     QStringLiteral("100 - 999 Hz"), QStringLiteral("1 - 1000 kHz")};
    // The band is clamped first, so 0 gives band 1's range and 9 gives band 4's.
    return ranges[qBound(1, band, 4) - 1];
}

} // namespace orvex::ResultLists
