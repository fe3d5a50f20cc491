// SPDX-License-Identifier: GPL-3.0-or-later
#include "Protocols.h"

#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

namespace orvex::Protocols {

namespace {

using TextHelpers::padForProtocols;

// The two rules differ in length: 36 underscores frame the scan protocol's table, and 43
// underscores close the summary protocol's header and each of its entries.
const QString Blank = QStringLiteral(" ");
const QString TableRule = QString(36, QLatin1Char('_'));
const QString SummaryRule = QString(43, QLatin1Char('_'));
// This column follows frequencies below 1000 Hz; KhzColumn follows those from 1000 up, which are
// divided by 1000.
const QString HzColumn = QStringLiteral("  Hz        ");
const QString KhzColumn = QStringLiteral("  kHz      ");

// The caption, the text as the main window shows it and the minutes caption, joined with nothing
// between them.
QString totalTime(const ProtocolCaptions &captions, const ProtocolMeasurement &measurement)
{
    return captions.overallTime + measurement.totalTimeText + captions.minutes;
}

} // namespace

// The parts of the name, address and note are joined by single blanks even when one is empty. The
// birth date is written as day.month.year.
QStringList clientHeader(const ProtocolClient &client, const ProtocolCaptions &captions)
{
    return {client.firstName + Blank + client.surname + Blank + client.letter,
            captions.birthdate + client.birthDay + QLatin1Char('.') + client.birthMonth
                + QLatin1Char('.') + client.birthYear,
            client.address1 + Blank + client.address2,
            client.note1 + Blank + client.note2,
            client.phone,
            client.email};
}

// An entry as the protocol files hold it: narrower than the windows' output lists
// (ResultLists::outputLine), and kept so, because the protocols are read outside the program.
QString itemLine(const ProgramFiles::Item &item)
{
    // The decimals shrink as the frequency grows: two below 10, one below 100, none below 1000.
    // From 1000 up the frequency is shown in whole kHz, so 12000 becomes "12" kHz. Values below
    // 100 get two leading blanks and the rest one, before padForProtocols.
    const double f = item.hz;
    QString frequency;
    if (f < 10)
        frequency = QStringLiteral("  ") + padForProtocols(formatFixed(f, 2)) + HzColumn;
    else if (f < 100)
        frequency = QStringLiteral("  ") + padForProtocols(formatFixed(f, 1)) + HzColumn;
    else if (f < 1000)
        frequency = Blank + padForProtocols(formatFixed(f, 0)) + HzColumn;
    else
        frequency = Blank + padForProtocols(formatFixed(f / 1000, 0)) + KhzColumn;
    // Minutes come before percent, each through wholePart. The added minutes of the program files
    // play no part here.
    return frequency + QString::number(wholePart(item.minutes)) + QStringLiteral(" min.      ")
        + QString::number(wholePart(item.percent)) + QStringLiteral(" % ");
}

QStringList scanProtocol(const ProtocolClient &client, const ProtocolCaptions &captions,
                         const ProtocolMeasurement &measurement, const QList<ProgramFiles::Item> &items)
{
    QStringList lines = clientHeader(client, captions);
    // The protocol opens with the head: the client, the measurement date, an empty line, the
    // number of findings, the total time and the program's name.
    lines << captions.date + measurement.date << QString()
          << captions.findings + QString::number(items.size()) << totalTime(captions, measurement)
          << QStringLiteral("Orvex Scan");
    // An empty list ends the protocol after its head, with no rules or column captions.
    if (items.isEmpty())
        return lines;
    lines << TableRule << QStringLiteral(" 0- 1000 kHz") << QString() << QStringLiteral("  ") + captions.frequency
          << QStringLiteral("  Hz / kHz        min.          %") << TableRule;
    // One table line per entry, in the list's order.
    for (const ProgramFiles::Item &item : items)
        lines << itemLine(item);
    return lines;
}

QStringList summaryHeader(const ProtocolClient &client, const ProtocolCaptions &captions)
{
    // A rule is appended to the client header, so the first summary entry starts below a rule.
    return clientHeader(client, captions) << SummaryRule;
}

QStringList summaryEntry(const ProtocolCaptions &captions, const ProtocolMeasurement &measurement, int count,
                         const QString &scanProtocolPath)
{
    // Seven lines, the last one a rule, so entries appended one after another stay separated. The
    // count is taken as given, not derived from any list.
    return {captions.protocol + Blank + scanProtocolPath,
            captions.date + measurement.date,
            QStringLiteral("O r v e x    S c a n"),
            captions.findings + QString::number(count),
            totalTime(captions, measurement),
            QString(),
            SummaryRule};
}

} // namespace orvex::Protocols
