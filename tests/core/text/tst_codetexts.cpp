// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CodeTexts.h"

#include <QtTest>

using namespace orvex;

class TestCodeTexts : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeIsWorded_data();
    void everyCodeIsWorded();
    void traceLinesStayAsTheyAre();
};

void TestCodeTexts::everyCodeIsWorded_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("notice"); // a diagnostic in a box, else a step of the label
    for (const char *step : {"Read Address Akt", "Read SoubAdrdat", "BuildSc Dt =0", "Check 3 Day", "X DtHod",
                             "Nov Dt Hod", "Check Hod", "Dt Read All", "VV Dt =0", "VVZat Dt Copy",
                             "Start Scan more than 1", "SCAN", "SCAN Dt +"})
        QTest::newRow(step) << QString::fromLatin1(step) << false;
    for (const char *notice : {"NO Data Address to Read", "No Address DatKlCest 1", "No Address DatKlCest 2",
                               "No Address DatKlCest 3", "No Address DatKlCest 5", "Error Read 1", "Error Read 2",
                               "Error Read 3", "Error Data to ZapsatFr"})
        QTest::newRow(notice) << QString::fromLatin1(notice) << true;
}

// In every language a step reads as a phrase without its code, and a diagnostic as a sentence that
// ends with its code in brackets.
void TestCodeTexts::everyCodeIsWorded()
{
    QFETCH(QString, code);
    QFETCH(bool, notice);
    for (int language = 0; language < 5; ++language) {
        const QString shown = notice ? CodeTexts::notice(code, language) : CodeTexts::step(code, language);
        QVERIFY2(notice ? shown.endsWith(QStringLiteral(" (") + code + QLatin1Char(')')) : !shown.contains(code),
                 qPrintable(shown));
        QVERIFY2(shown.size() > code.size() + 3 || !notice, qPrintable(shown));
    }
}

void TestCodeTexts::traceLinesStayAsTheyAre()
{
    const QString trace = QStringLiteral("3 Nov Dt Hod");
    QCOMPARE(CodeTexts::notice(trace, 1), trace);
    QCOMPARE(CodeTexts::step(QStringLiteral("Unknown step"), 4), QStringLiteral("Unknown step"));
}

QTEST_GUILESS_MAIN(TestCodeTexts)
#include "tst_codetexts.moc"
