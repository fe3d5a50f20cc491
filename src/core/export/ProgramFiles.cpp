// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFiles.h"

#include "core/results/ResultsRecord.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

namespace orvex::ProgramFiles {

namespace {

using TextHelpers::frequencyInExportUnit;
using TextHelpers::exportUnit;

const QString Tab = QStringLiteral("\t");
const QString ProgramTitle = QStringLiteral("Orvex Scan");
constexpr int MinutesPerBlock = 60;
constexpr int SecondsPerMinute = 60;
// The general notation of the generators: up to 15 significant digits, no exponent for times.
constexpr int SecondsPrecision = 15;

QString integer(qint64 value)
{
    return QString::number(value);
}

// Rounds with roundHalfEven, then takes the whole part.
qint64 nearest(double value)
{
    return wholePart(roundHalfEven(value));
}

// Always splits whatever the minutes are. ByTotalTime splits only from SplitFromMinutes on, and
// any other choice never splits.
bool splits(Blocks blocks, int outputMinutes)
{
    return blocks == Blocks::Always || (blocks == Blocks::ByTotalTime && outputMinutes >= SplitFromMinutes);
}

} // namespace

QList<Item> outputItems(const ResultsRecord &record, int slot)
{
    // The count sits in row OutCountRow, column 1. A count outside 1 to MaxOutputs gives an empty
    // list, which the export treats as nothing to export.
    const qint64 n = wholePart(record.out(slot, ResultsRecord::OutCountRow, 1));
    if (n <= 0 || n > ResultsRecord::MaxOutputs)
        return {};
    QList<Item> items;
    items.reserve(int(n));
    for (int row = 1; row <= int(n); ++row)
        items.append({record.out(slot, row, 1), record.out(slot, row, 2), record.out(slot, row, 3)});
    return items;
}

QStringList txtProgram(const QList<Item> &items, Blocks blocks, int outputMinutes, int plusMinutes)
{
    const int n = int(items.size());
    // Without splitting no item count ever matches a block end.
    const int per = splits(blocks, outputMinutes) ? n / (outputMinutes / MinutesPerBlock + 1) : 0;
    QStringList lines{QLatin1Char('[') + ProgramTitle + QLatin1Char(']')};
    // j counts the block headers written after the first, and it numbers them.
    int j = 1;
    for (int i = 1; i <= n; ++i) {
        const Item &item = items.at(i - 1);
        lines << QStringLiteral("OrvexScan") + integer(i) + Tab + Tab + frequencyInExportUnit(item.hz) + Tab
                     + QLatin1Char('0') + Tab + exportUnit(item.hz) + Tab + QLatin1Char('0') + Tab
                     + integer(wholePart(item.minutes) + plusMinutes) + Tab + QLatin1Char('0');
        // A short remainder stays in the last block.
        if (per > 0 && j * per == i && n - i > per / 2) {
            // With 30 items and per 10, headers follow items 10 and 20, giving "[Orvex Scan1]" and
            // "[Orvex Scan2]". With 25 items, after item 20 only 5 remain, which is not more than
            // 5, so those 15 items stay in one last block.
            lines << QLatin1Char('[') + ProgramTitle + integer(j) + QLatin1Char(']');
            ++j;
        }
    }
    lines << QStringLiteral("[STOP]");
    return lines;
}

QStringList zentarProgram(const QList<Item> &items, int plusMinutes, int exportMinutes)
{
    // The header carries the item count. Items are numbered from 0 here, while the TXT program
    // numbers them from 1.
    QStringList lines{QStringLiteral("0,") + ProgramTitle + QLatin1Char(',') + integer(items.size())};
    for (int i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        // The frequency is written in millihertz, as both the start and the end value: 7.83 Hz
        // gives 7830.
        const QString millihertz = integer(nearest(item.hz * 1000));
        lines << QStringLiteral("#,") + integer(i) + QLatin1Char(',') + millihertz + QLatin1Char(',') + millihertz
                + QLatin1Char(',') + integer(nearest(plusMinutes + item.minutes + exportMinutes))
                + QStringLiteral(",0,10,0,0");
    }
    return lines;
}

QStringList drellixProgram(const QList<Item> &items, const QString &dateTag, int plusMinutes, int exportMinutes,
                           const QString &decimalPoint)
{
    QStringList lines{
        QStringLiteral("BlockName;FreqName;FreqType;FreqValueFrom;FreqValueTo;FreqValueStep;FreqValueTime")};
    const QString block = QStringLiteral("0 OrvexScan ") + dateTag + QStringLiteral(";17;");
    for (const Item &item : items) {
        // The generators cannot go below 1 Hz: such an entry runs at 10 Hz, still labelled Hz.
        double value = item.hz < 1 ? 10 : item.hz;
        // An entry of 2500 Hz is written as 2.500. The unit still comes from the item's own
        // frequency, and an entry raised to 10 Hz is not divided.
        if (value >= 1000)
            value /= 1000;
        const QString fixed = formatFixed(value, 3);
        // The minutes are summed and turned into seconds: 5 + 2.5 + 0 minutes gives "450", and
        // 7.51 minutes gives "450.6". The '.' is then replaced by the locale's decimal point.
        QString seconds = QString::number((plusMinutes + item.minutes + exportMinutes) * SecondsPerMinute, 'g',
                                          SecondsPrecision);
        seconds.replace(QLatin1Char('.'), decimalPoint);
        lines << block + exportUnit(item.hz) + QLatin1Char(';') + fixed + QLatin1Char(';') + fixed
                + QStringLiteral(";0.000;") + seconds + QLatin1Char(';');
    }
    return lines;
}

} // namespace orvex::ProgramFiles
