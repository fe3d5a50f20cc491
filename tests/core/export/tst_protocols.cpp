// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/Protocols.h"
#include "support/SampleClient.h"

#include <QTest>

using namespace orvex;
using orvex::test::protocolClientOf;
using orvex::test::sampleClient;

namespace {

// Tests Protocols, which builds the text lines of a client's scan protocol and of the summary
// protocol from a ProtocolClient, captions and a ProtocolMeasurement. English gives the captions
// in declaration order, and Measured carries the date text and total minutes text printed as they
// are. The tests compare whole line lists or single item lines; no encoding to bytes happens here.
const ProtocolCaptions English{QStringLiteral("Birthdate: "), QStringLiteral("Date: "),
                               QStringLiteral("Oweral time: "), QStringLiteral(" min."),
                               QStringLiteral("Protocol:"), QStringLiteral("Number of findings:"),
                               QStringLiteral("Frequency:")};

// The date text and the total minutes text that appear after the "Date: " and overall time
// captions.
const ProtocolMeasurement Measured{QStringLiteral("09.03.2026 14:35:12"), QStringLiteral("12")};

} // namespace

class TestProtocols : public QObject
{
    Q_OBJECT

private slots:
    void scanProtocolOfOneEntry();
    void itemLines_data();
    void itemLines();
    void summaryHeaderAndEntry();
};

// One entry gives 18 lines; no distinguishing letter still leaves the blank after the surname.
void TestProtocols::scanProtocolOfOneEntry()
{
    // Both address parts are set, so the third line shows them joined by one space.
    ClientRecord client = sampleClient();
    client.address1 = QStringLiteral("Dlouhá 12");
    client.address2 = QStringLiteral("Praha");
    client.phone = QStringLiteral("+420 123 456 789");
    client.email = QStringLiteral("jana@example.org");
    const QStringList lines =
        Protocols::scanProtocol(protocolClientOf(client), English, Measured, {{7.83, 87, 12}});
    // Scan protocol rules are 36 underscores wide.
    const QString rule(36, QLatin1Char('_'));
    // 17 header lines and one item line, 18 in total. The first line keeps its trailing blank even
    // with no letter.
    QCOMPARE(lines, QStringList({QStringLiteral("Jana Nováková "),
                                 QStringLiteral("Birthdate: 05.03.1975"),
                                 QStringLiteral("Dlouhá 12 Praha"),
                                 QStringLiteral(" "),
                                 QStringLiteral("+420 123 456 789"),
                                 QStringLiteral("jana@example.org"),
                                 QStringLiteral("Date: 09.03.2026 14:35:12"),
                                 QString(),
                                 QStringLiteral("Number of findings:1"),
                                 QStringLiteral("Oweral time: 12 min."),
                                 QStringLiteral("Orvex Scan"),
                                 rule,
                                 QStringLiteral(" 0- 1000 kHz"),
                                 QString(),
                                 QStringLiteral("  Frequency:"),
                                 QStringLiteral("  Hz / kHz        min.          %"),
                                 rule,
                                 QStringLiteral("  7.83  Hz        12 min.      87 % ")}));
}

void TestProtocols::itemLines_data()
{
    // Each row keeps 87.9 % and 12.7 min, so only the frequency column varies.
    QTest::addColumn<double>("hz");
    QTest::addColumn<QString>("line");
    // 12 min and 87.9 % throughout: both truncated.
    QTest::newRow("7.83 Hz") << 7.83 << "  7.83  Hz        12 min.      87 % ";
    QTest::newRow("9.99 Hz: two decimals") << 9.99 << "  9.99  Hz        12 min.      87 % ";
    // From 10 Hz one decimal is shown: 10 gives "10.0".
    QTest::newRow("10 Hz: one decimal") << 10.0 << "  10.0  Hz        12 min.      87 % ";
    QTest::newRow("120 Hz") << 120.0 << "   120  Hz        12 min.      87 % ";
    // 999.6 rounds to 1000 and stays in Hz, so the number takes one more column.
    QTest::newRow("999.6 Hz") << 999.6 << " 1000  Hz        12 min.      87 % ";
    // From here the value is shown in whole kHz: 1499 gives 1 and 2600 gives 3.
    QTest::newRow("1499 Hz") << 1499.0 << "     1  kHz      12 min.      87 % ";
    QTest::newRow("2600 Hz") << 2600.0 << "     3  kHz      12 min.      87 % ";
    // 2.5 kHz rounds to 2, not 3: ties go to even.
    QTest::newRow("2500 Hz: tie to even") << 2500.0 << "     2  kHz      12 min.      87 % ";
    QTest::newRow("125 kHz") << 125000.0 << "   125  kHz      12 min.      87 % ";
}

void TestProtocols::itemLines()
{
    QFETCH(double, hz);
    // 87.9 % and 12.7 min print as 87 and 12: both are truncated.
    QTEST(Protocols::itemLine({hz, 87.9, 12.7}), "line");
}

void TestProtocols::summaryHeaderAndEntry()
{
    const QString rule(43, QLatin1Char('_'));
    ClientRecord client = sampleClient();
    // The letter follows the surname, filling the blank that an empty letter leaves.
    client.letter = QStringLiteral("B");
    // The note shows on the fourth header line with a blank after it.
    client.note1 = QStringLiteral("allergic");
    const QStringList header = Protocols::summaryHeader(protocolClientOf(client), English);
    // The summary header has 7 lines and ends with a 43-wide rule.
    QCOMPARE(header.size(), 7);
    QCOMPARE(header.first(), QStringLiteral("Jana Nováková B"));
    QCOMPARE(header.at(3), QStringLiteral("allergic "));
    QCOMPARE(header.last(), rule);

    const QString scan = QStringLiteral("C:\\OrvexTherapy\\Protocol\\Nováková Jana 05031975Scan09.txt");
    // An entry names the scan protocol's path, the date, the spaced title, the number of findings
    // and the overall time, then a blank line and the rule.
    QCOMPARE(Protocols::summaryEntry(English, Measured, 3, scan),
             QStringList({QStringLiteral("Protocol: ") + scan, QStringLiteral("Date: 09.03.2026 14:35:12"),
                          QStringLiteral("O r v e x    S c a n"), QStringLiteral("Number of findings:3"),
                          QStringLiteral("Oweral time: 12 min."), QString(), rule}));
}

QTEST_GUILESS_MAIN(TestProtocols)
#include "tst_protocols.moc"
