// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramFiles.h"

#include <QStringList>

namespace orvex {

// The client as the main window shows it, for the head of the protocols.
struct ProtocolClient
{
    QString firstName; // first name
    QString surname;   // surname
    QString letter;    // distinguishing letter, may be empty
    QString birthDay;
    QString birthMonth;
    QString birthYear;
    QString address1;
    QString address2;
    QString note1;
    QString note2;
    QString phone;
    QString email;
};

// The catalogue texts of the protocols in the current language, blanks included.
struct ProtocolCaptions
{
    QString birthdate;   // "Birthdate: "
    QString date;        // "Date: "
    QString overallTime; // "Oweral time: "
    QString minutes;     // " min."
    QString protocol;    // "Protocol:"
    QString findings;    // "Number of findings:"
    QString frequency;   // "Frequency:"
};

// What one protocol tells of an exported measurement.
struct ProtocolMeasurement
{
    QString date;          // date and time of the measurement in the system format
    QString totalTimeText; // total minutes as the main window shows them
};

// The human-readable protocols of an export: the scan protocol of the exported list and the entries
// of the client's summary protocol.
namespace Protocols {

// Six lines: name, birth date, address, note, phone, e-mail.
QStringList clientHeader(const ProtocolClient &client, const ProtocolCaptions &captions);
// Client header, measurement, totals and a table line per entry (times without added minutes).
QStringList scanProtocol(const ProtocolClient &client, const ProtocolCaptions &captions,
                         const ProtocolMeasurement &measurement, const QList<ProgramFiles::Item> &items);
// One table line of the scan protocol.
QString itemLine(const ProgramFiles::Item &item);
// The head of a new summary protocol: client header and a rule.
QStringList summaryHeader(const ProtocolClient &client, const ProtocolCaptions &captions);
// One entry of the summary protocol, naming the scan protocol written with it.
QStringList summaryEntry(const ProtocolCaptions &captions, const ProtocolMeasurement &measurement, int count,
                         const QString &scanProtocolPath);

} // namespace Protocols

} // namespace orvex
