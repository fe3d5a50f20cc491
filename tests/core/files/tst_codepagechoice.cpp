// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CodePage.h"
#include "core/files/CodePageChoice.h"

#include <QtTest>

using namespace orvex;

// Qt Test cases for picking a code page from locale variables, a setting and an override, and for
// the encoding state that CodePage keeps once a page is put in use.
class TestCodePageChoice : public QObject
{
    Q_OBJECT

private slots:
    void perLocale_data();
    void perLocale();
    void variableAndSettingsComeFirst();
    void offeredPagesAreEightBitOnes();
    void usedPageEncodesAndDecodes();
};

void TestCodePageChoice::perLocale_data()
{
    // The three columns go into LocaleVariables in this order. Only the first non-empty one
    // counts, as the last two rows show.
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("codePage");
    QTest::newRow("Russian") << "" << "" << "ru_RU.UTF-8" << "windows-1251";
    QTest::newRow("Ukrainian") << "" << "" << "uk_UA.UTF-8" << "windows-1251";
    QTest::newRow("Czech") << "" << "" << "cs_CZ.UTF-8" << "windows-1250";
    QTest::newRow("Polish") << "" << "" << "pl_PL" << "windows-1250";
    QTest::newRow("Slovak") << "" << "" << "sk_SK.UTF-8" << "windows-1250";
    QTest::newRow("Hungarian") << "" << "" << "hu_HU.UTF-8" << "windows-1250";
    QTest::newRow("Slovenian") << "" << "" << "sl_SI.UTF-8" << "windows-1250";
    QTest::newRow("Croatian") << "" << "" << "hr_HR.UTF-8" << "windows-1250";
    QTest::newRow("Swedish") << "" << "" << "sv_SE.UTF-8" << "windows-1252";
    QTest::newRow("German") << "" << "" << "de_DE.UTF-8" << "windows-1252";
    QTest::newRow("English") << "" << "" << "en_US.UTF-8" << "windows-1252";
    QTest::newRow("Norwegian") << "" << "" << "nb_NO.UTF-8" << "windows-1252";
    QTest::newRow("Portuguese") << "" << "" << "pt_BR.UTF-8" << "windows-1252";
    QTest::newRow("Greek") << "" << "" << "el_GR.UTF-8" << "windows-1253";
    QTest::newRow("Turkish") << "" << "" << "tr_TR.UTF-8" << "windows-1254";
    QTest::newRow("Serbian, Cyrillic") << "" << "" << "sr_RS.UTF-8" << "windows-1251";
    // The @latin modifier alone changes the result. The same sr_RS locale gives windows-1251
    // without it and windows-1250 with it.
    QTest::newRow("Serbian, Latin") << "" << "" << "sr_RS.UTF-8@latin" << "windows-1250";
    // Locales with no 8-bit page of their own fall back to windows-1252. So do C, C.UTF-8 and an
    // empty locale.
    QTest::newRow("Japanese: no 8-bit page") << "" << "" << "ja_JP.UTF-8" << "windows-1252";
    QTest::newRow("C") << "" << "" << "C" << "windows-1252";
    QTest::newRow("C.UTF-8") << "" << "" << "C.UTF-8" << "windows-1252";
    QTest::newRow("nothing set") << "" << "" << "" << "windows-1252";
    QTest::newRow("LC_CTYPE above LANG") << "" << "ru_RU.UTF-8" << "en_GB.UTF-8" << "windows-1251";
    QTest::newRow("LC_ALL above both") << "cs_CZ.UTF-8" << "ru_RU.UTF-8" << "en_GB.UTF-8" << "windows-1250";
}

void TestCodePageChoice::perLocale()
{
    QFETCH(QString, all);
    QFETCH(QString, ctype);
    QFETCH(QString, lang);
    // QTEST compares the result with the "codePage" column of the current row. The locale is
    // passed as a braced list in the same order as the columns.
    QTEST(codePageForLocale({all, ctype, lang}), "codePage");
}

void TestCodePageChoice::variableAndSettingsComeFirst()
{
    const LocaleVariables russian{{}, {}, "ru_RU.UTF-8"};
    // The first argument overrides everything. The second is used unless it is AutomaticCodePage,
    // and only then does the locale decide. Here the locale alone gives windows-1251, a setting of
    // windows-1250 beats it, and a first argument of windows-1252 beats both.
    QCOMPARE(chosenCodePage({}, AutomaticCodePage, russian), QString("windows-1251"));
    QCOMPARE(chosenCodePage({}, "windows-1250", russian), QString("windows-1250"));
    QCOMPARE(chosenCodePage("windows-1252", "windows-1250", russian), QString("windows-1252"));
}

void TestCodePageChoice::offeredPagesAreEightBitOnes()
{
    const QStringList pages = offeredCodePages();
    QCOMPARE(pages.first(), QString("windows-874"));
    QCOMPARE(pages.last(), QString("windows-1258"));
    // Every offered page must be single-byte with ASCII kept. Each one is put in use in turn and
    // must encode "A" as the one byte 'A'.
    QCOMPARE(pages.size(), 10);
    for (const QString &page : pages) {
        CodePage::use(page);
        QCOMPARE(CodePage::encode(QStringLiteral("A")), QByteArray("A"));
    }
    // CodePage keeps the page in use between calls. This leaves a known page in use rather than
    // whichever one the loop ended on.
    CodePage::use("windows-1250");
}

void TestCodePageChoice::usedPageEncodesAndDecodes()
{
    CodePage::use("windows-1251");
    QCOMPARE(CodePage::encode(u"Ирина"_qs), QByteArray("\xc8\xf0\xe8\xed\xe0"));
    QCOMPARE(CodePage::decode("\xc8\xf0\xe8\xed\xe0"), u"Ирина"_qs);
    CodePage::use("windows-1252");
    QCOMPARE(CodePage::encode(u"Åsa"_qs), QByteArray("\xc5sa"));
    QCOMPARE(CodePage::decode("\xc5sa"), u"Åsa"_qs);
    // holds() answers for the page in use only. č is missing from windows-1252, but under
    // windows-1250 it decodes from a single byte.
    QVERIFY(!CodePage::holds(u'č'));
    CodePage::use("windows-1250");
    QCOMPARE(CodePage::decode("\xe8"), u"č"_qs);
    QCOMPARE(CodePage::name(), QString("windows-1250"));
}

QTEST_GUILESS_MAIN(TestCodePageChoice)
#include "tst_codepagechoice.moc"
