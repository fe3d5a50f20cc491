// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/Transliteration.h"
#include "core/text/TextHelpers.h"

#include <QtTest>

using orvex::transliterateToCzech;
using orvex::TextHelpers::foldedToAscii;

class TestTransliteration : public QObject
{
    Q_OBJECT

private slots:
    void transliterates_data();
    void transliterates();
};

// Each row gives the text and three results: plain mode, ASCII mode, and the plain result passed
// through foldedToAscii.
void TestTransliteration::transliterates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");  // without ASCII mode
    QTest::addColumn<QString>("ascii");  // in ASCII mode
    QTest::addColumn<QString>("folded"); // plain, then folded

    // Cyrillic is spelt the Czech way in both modes; Щ becomes Šč and Ю becomes Ju, and folding
    // then strips the háčeks.
    QTest::newRow("Russian name") << u"Юрий Щукин"_qs << u"Jurij Ščukin"_qs << u"Jurij Ščukin"_qs
                                  << "Jurij Scukin";
    QTest::newRow("hard sign") << u"Объезд"_qs << "Objezd" << "Objezd" << "Objezd";
    QTest::newRow("yo") << u"Пётр"_qs << "Pjotr" << "Pjotr" << "Pjotr";
    // Umlauts pass unchanged in plain mode, become the vowel plus e in ASCII mode, and lose their
    // dots when folded.
    QTest::newRow("umlaut") << u"Müller"_qs << u"Müller"_qs << "Mueller" << "Muller";
    QTest::newRow("all umlauts") << u"ÄäËëÖöÜü"_qs << u"ÄäËëÖöÜü"_qs << "AeaeEeeeOeoeUeue"
                                 << "AaEeOoUu";
    // Þ becomes a lower-case b in both modes.
    QTest::newRow("thorn") << u"Þór"_qs << u"bór"_qs << u"bór"_qs << "bor";
    // These letters are replaced in both modes, some by two letters, as Å to AA and Ø to OE, so
    // all three results agree.
    QTest::newRow("Latin table") << u"ÀàÅåÆæÈèÏïÐðØøþĹĺĽľ"_qs << "AaAAaaAEaeEeIeieDdOEoebLlLl"
                                 << "AaAAaaAEaeEeIeieDdOEoebLlLl" << "AaAAaaAEaeEeIeieDdOEoebLlLl";
    QTest::newRow("Cyrillic capitals") << u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_qs
                                       << u"ABVGDJeJoŽZIJKLMNOPRSTUFChCČŠŠčYEJuJa"_qs
                                       << u"ABVGDJeJoŽZIJKLMNOPRSTUFChCČŠŠčYEJuJa"_qs
                                       << "ABVGDJeJoZZIJKLMNOPRSTUFChCCSScYEJuJa";
    QTest::newRow("Cyrillic small") << u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_qs
                                    << u"abvgdjejožzijklmnoprstufchcčšščyejuja"_qs
                                    << u"abvgdjejožzijklmnoprstufchcčšščyejuja"_qs
                                    << "abvgdjejozzijklmnoprstufchccsscyejuja";
    QTest::newRow("empty") << "" << "" << "" << "";
    // Hard and soft signs are dropped, so a text made only of signs gives an empty string.
    QTest::newRow("only signs") << u"ЪъЬь"_qs << "" << "" << "";
    // Czech letters stay even in ASCII mode; only folding removes their marks.
    QTest::newRow("Czech passes") << u"Řehoř Šťastný"_qs << u"Řehoř Šťastný"_qs
                                  << u"Řehoř Šťastný"_qs << "Rehor Stastny";
    // Replacements are final: the "Č" that "Ч" becomes is not looked up again.
    QTest::newRow("no chaining") << u"ЧÅ"_qs << u"ČAA"_qs << u"ČAA"_qs << "CAA";
}

void TestTransliteration::transliterates()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, ascii);
    QFETCH(QString, folded);
    QCOMPARE(transliterateToCzech(text, false), plain);
    QCOMPARE(transliterateToCzech(text, true), ascii);
    QCOMPARE(foldedToAscii(transliterateToCzech(text, false)), folded);
}

// QTEST_APPLESS_MAIN creates no Qt application object; only the text functions are exercised.
QTEST_APPLESS_MAIN(TestTransliteration)
#include "tst_transliteration.moc"
