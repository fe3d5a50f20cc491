// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/FieldChecks.h"

#include <QtTest>

using namespace orvex;

// Registers CheckedField with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(orvex::CheckedField)

class TestFieldChecks : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
};

// Each row gives the field, the typed text, the text shown after the check and the message number;
// a rejection shows the placeholder, 88 for day and month and 8888 for year, or empties phone and
// e-mail.
void TestFieldChecks::checks_data()
{
    QTest::addColumn<CheckedField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("message"); // 0: accepted

    const auto day = CheckedField::Day;
    // A single digit is accepted and padded, so 7 shows as 07; days are checked against 01 to 31
    // only, not against a month.
    QTest::newRow("day 7 gets its zero") << day << "7" << "07" << 0;
    QTest::newRow("day 01") << day << "01" << "01" << 0;
    QTest::newRow("day 31 in any month") << day << "31" << "31" << 0;
    QTest::newRow("day 32") << day << "32" << "88" << 118;
    QTest::newRow("day 39") << day << "39" << "88" << 118;
    QTest::newRow("day 00") << day << "00" << "88" << 118;
    QTest::newRow("day 0") << day << "0" << "88" << 118;
    QTest::newRow("day 40") << day << "40" << "88" << 118;
    // The placeholder 88 itself is rejected with 118, so an untouched day field cannot pass.
    QTest::newRow("day placeholder") << day << "88" << "88" << 118;
    QTest::newRow("day empty") << day << "" << "88" << 118;
    QTest::newRow("day letters") << day << "1a" << "88" << 118;

    const auto month = CheckedField::Month;
    // Months follow the day pattern: 1 becomes 01, and anything outside 01 to 12, including 00 and
    // empty, gives 119.
    QTest::newRow("month 1 gets its zero") << month << "1" << "01" << 0;
    QTest::newRow("month 09") << month << "09" << "09" << 0;
    QTest::newRow("month 12") << month << "12" << "12" << 0;
    QTest::newRow("month 00") << month << "00" << "88" << 119;
    QTest::newRow("month 13") << month << "13" << "88" << 119;
    QTest::newRow("month 20") << month << "20" << "88" << 119;
    QTest::newRow("month empty") << month << "" << "88" << 119;

    const auto year = CheckedField::Year;
    // Years must be four digits from 1900 to 2099; 1899, 2100, three digits, a letter and the 8888
    // placeholder all give 120.
    QTest::newRow("year 1900") << year << "1900" << "1900" << 0;
    QTest::newRow("year 2099") << year << "2099" << "2099" << 0;
    QTest::newRow("year 1899") << year << "1899" << "8888" << 120;
    QTest::newRow("year 2100") << year << "2100" << "8888" << 120;
    QTest::newRow("year 198") << year << "198" << "8888" << 120;
    QTest::newRow("year 19x5") << year << "19x5" << "8888" << 120;
    QTest::newRow("year placeholder") << year << "8888" << "8888" << 120;

    const auto phone = CheckedField::Phone;
    // Phone is optional, so empty passes; the rows accept nine digits with or without a leading
    // plus and reject eight digits, blanks, dashes, brackets and a plus inside.
    QTest::newRow("phone empty") << phone << "" << "" << 0;
    QTest::newRow("phone plus nine digits") << phone << "+420123456" << "+420123456" << 0;
    QTest::newRow("phone nine digits") << phone << "123456789" << "123456789" << 0;
    QTest::newRow("phone eight digits") << phone << "12345678" << "" << 123;
    QTest::newRow("phone blank") << phone << "123 456 789" << "" << 123;
    QTest::newRow("phone dash") << phone << "123-456-789" << "" << 123;
    QTest::newRow("phone brackets") << phone << "(420)123456" << "" << 123;
    QTest::newRow("phone plus inside") << phone << "12345+6789" << "" << 123;

    const auto email = CheckedField::Email;
    QTest::newRow("e-mail empty") << email << "" << "" << 0;
    QTest::newRow("e-mail five") << email << "a@b.c" << "a@b.c" << 0;
    QTest::newRow("e-mail no dot") << email << "ab@cd" << "" << 124;
    QTest::newRow("e-mail no at") << email << "ab.cd" << "" << 124;
    QTest::newRow("e-mail four") << email << "@b.c" << "" << 124;
}

void TestFieldChecks::checks()
{
    QFETCH(CheckedField, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, message);
    const FieldVerdict verdict = checkField(field, typed);
    // accepted must be true exactly when the row's message is 0.
    QCOMPARE(verdict.accepted, message == 0);
    QCOMPARE(verdict.text, shown);
    QCOMPARE(verdict.message, message);
}

QTEST_GUILESS_MAIN(TestFieldChecks)
#include "tst_fieldchecks.moc"
