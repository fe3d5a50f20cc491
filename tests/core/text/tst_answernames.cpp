// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/AnswerNames.h"

#include <QtTest>

using namespace orvex;

class TestAnswerNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

void TestAnswerNames::names_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    // The names are the words before " - Yes." and " - No.", taken after the question. The three
    // blanks between the sentences do not join the names.
    QTest::newRow("catalogue 24") << QStringLiteral("Přidat ke stávajícím datům?   Přidat - Yes. Přepsat - No.")
                                  << QStringLiteral("Přidat") << QStringLiteral("Přepsat");
    // A name may hold several words, and the final period after "No" may be absent.
    QTest::newRow("names of two words") << QStringLiteral("Keep the list? Add more - Yes. Start again - No")
                                        << QStringLiteral("Add more") << QStringLiteral("Start again");
    QTest::newRow("only the names") << QStringLiteral("Add - Yes. Replace - No.") << QStringLiteral("Add")
                                    << QStringLiteral("Replace");
    QTest::newRow("plain question") << QStringLiteral("Are you sure you want to quit?") << QString() << QString();
    // "Yes" and "No" without the " - " pattern give no names, even though both words appear.
    QTest::newRow("Yes inside a sentence") << QStringLiteral("Answer Yes to quit. No returns.") << QString()
                                           << QString();
}

void TestAnswerNames::names()
{
    QFETCH(QString, question);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    const auto names = answerNames(question);
    // answerNames returns an empty result for rows whose expected names are empty. When it returns
    // names, both must match.
    QCOMPARE(bool(names), !yes.isEmpty());
    if (names) {
        QCOMPARE(names->yes, yes);
        QCOMPARE(names->no, no);
    }
}

QTEST_GUILESS_MAIN(TestAnswerNames)
#include "tst_answernames.moc"
