// SPDX-License-Identifier: GPL-3.0-or-later
// Counts in words that agree with their number, in each of the catalogue's languages.
#include "core/text/MessageNumbers.h"
#include "core/text/PluralForms.h"

#include <QtTest>

using namespace orvex;

// Checks PluralForms::counted, which writes a count followed by the noun form that its language
// needs for that number. The nouns are Msg numbers, and the languages are indexes: 0 Czech, 1
// English, 2 German, 3 Swedish and 4 Russian.
class TestPluralForms : public QObject
{
    Q_OBJECT

private slots:
    void countsAgreeWithTheirNumber_data();
    void countsAgreeWithTheirNumber();
};

void TestPluralForms::countsAgreeWithTheirNumber_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("noun");
    QTest::addColumn<QString>("words");
    // For Czech, the measurement noun has the same form for every count ("1 měření"), which
    // differs from the client noun.
    const int clients = Msg::CountClients;
    const int measurements = Msg::CountMeasurements;
    // Czech: one; two to four; five and more, and none.
    QTest::newRow("cs 0") << 0 << 0 << clients << "0 klientů";
    // Czech looks at the whole number, not at its last digit: 22 takes the form of many ("22
    // klientů"), while Russian 22 takes the form of two to four.
    QTest::newRow("cs 1") << 0 << 1 << clients << "1 klient";
    QTest::newRow("cs 2") << 0 << 2 << clients << "2 klienti";
    QTest::newRow("cs 4") << 0 << 4 << clients << "4 klienti";
    QTest::newRow("cs 5") << 0 << 5 << clients << "5 klientů";
    QTest::newRow("cs 22") << 0 << 22 << clients << "22 klientů";
    QTest::newRow("cs 1 measurement") << 0 << 1 << measurements << "1 měření";
    // English, German and Swedish: one and all others.
    QTest::newRow("en 0") << 1 << 0 << clients << "0 clients";
    // In English, zero takes the plural, just as 2 and 21 do.
    QTest::newRow("en 1") << 1 << 1 << clients << "1 client";
    QTest::newRow("en 2") << 1 << 2 << clients << "2 clients";
    QTest::newRow("en 21") << 1 << 21 << measurements << "21 measurements";
    QTest::newRow("de 1") << 2 << 1 << measurements << "1 Messung";
    QTest::newRow("de 2") << 2 << 2 << measurements << "2 Messungen";
    QTest::newRow("sv 1") << 3 << 1 << clients << "1 klient";
    QTest::newRow("sv 3") << 3 << 3 << clients << "3 klienter";
    // Russian: by the last digits; eleven to fourteen take the form of many.
    QTest::newRow("ru 1") << 4 << 1 << clients << "1 клиент";
    QTest::newRow("ru 2") << 4 << 2 << clients << "2 клиента";
    QTest::newRow("ru 4") << 4 << 4 << clients << "4 клиента";
    QTest::newRow("ru 5") << 4 << 5 << clients << "5 клиентов";
    QTest::newRow("ru 11") << 4 << 11 << clients << "11 клиентов";
    QTest::newRow("ru 12") << 4 << 12 << clients << "12 клиентов";
    QTest::newRow("ru 14") << 4 << 14 << clients << "14 клиентов";
    // 21 ends in 1, so Russian uses the singular form. 111 ends in 11, so it takes the form of
    // many.
    QTest::newRow("ru 21") << 4 << 21 << clients << "21 клиент";
    QTest::newRow("ru 22") << 4 << 22 << measurements << "22 измерения";
    QTest::newRow("ru 111") << 4 << 111 << measurements << "111 измерений";
    // Zero takes the form of many, as Czech zero does.
    QTest::newRow("ru 0") << 4 << 0 << measurements << "0 измерений";
}

void TestPluralForms::countsAgreeWithTheirNumber()
{
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(int, noun);
    // QTEST compares the result with the "words" column of the current row.
    QTEST(PluralForms::counted(count, noun, language), "words");
}

QTEST_GUILESS_MAIN(TestPluralForms)
#include "tst_pluralforms.moc"
