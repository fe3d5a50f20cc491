// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Catalogue.h"

#include <QRegularExpression>
#include <QtTest>

using orvex::Catalogue;

namespace {

enum Language { Czech = 0, English = 1, German = 2, Swedish = 3, Russian = 4 };
constexpr int OwnMessagesFrom = 9000;

QString text(int index, int language)
{
    return Catalogue::instance().text(index, language);
}

} // namespace

// Wordings a native reader relies on: names that must match across entries, and words that must
// say what the program does.
class TestCatalogueWording : public QObject
{
    Q_OBJECT

private slots:
    void messageNamesTheControlToUse_data();
    void messageNamesTheControlToUse();
    void phrases_data();
    void phrases();
    void ownTextsUseOneTermPerConcept_data();
    void ownTextsUseOneTermPerConcept();
};

void TestCatalogueWording::messageNamesTheControlToUse_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("caption");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("quote"); // the mark around the caption, if any
    for (int language = Czech; language <= Russian; ++language) {
        const QString tag = QString::number(language);
        // Message 54 sends the user to the settings window's option 430.
        QTest::newRow(qPrintable("54 " + tag)) << 54 << 430 << language << QStringLiteral("\"");
        // The client record's missing results file is mended with the Edit command.
        for (const int message : {9010, 3101, 3103})
            QTest::newRow(qPrintable(QString::number(message) + ' ' + tag)) << message << 3002 << language << QString();
    }
}

void TestCatalogueWording::messageNamesTheControlToUse()
{
    QFETCH(int, message);
    QFETCH(int, caption);
    QFETCH(int, language);
    QFETCH(QString, quote);
    QVERIFY2(text(message, language).contains(quote + text(caption, language) + quote), qPrintable(text(message, language)));
}

void TestCatalogueWording::phrases_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("phrase");
    // The path ends with a backslash, not a slash.
    QTest::newRow("403 de") << 403 << int(German) << QStringLiteral("umgekehrten Schrägstrich \"\\\"");
    QTest::newRow("403 sv") << 403 << int(Swedish) << QStringLiteral("omvänt snedstreck \"\\\"");
    QTest::newRow("403 ru") << 403 << int(Russian) << QStringLiteral("обратной косой чертой \"\\\"");
    // The record window's End closes the window; it does not quit the program.
    QTest::newRow("2002 de") << 2002 << int(German) << QStringLiteral("Schließen");
    QTest::newRow("2002 sv") << 2002 << int(Swedish) << QStringLiteral("Stäng");
    QTest::newRow("2002 ru") << 2002 << int(Russian) << QStringLiteral("Закрыть");
    // The firmware question asks to do something.
    QTest::newRow("807 cs") << 807 << int(Czech) << QStringLiteral("Opravdu zapnout novou verzi firmwaru?");
    QTest::newRow("807 de") << 807 << int(German) << QStringLiteral("wirklich einschalten?");
    QTest::newRow("807 sv") << 807 << int(Swedish) << QStringLiteral("Vill du verkligen slå på");
    QTest::newRow("807 ru") << 807 << int(Russian) << QStringLiteral("Действительно включить");
    // Labels that fit their fields.
    QTest::newRow("150 de") << 150 << int(German) << QStringLiteral("Geburtsdatum:");
    QTest::newRow("150 ru") << 150 << int(Russian) << QStringLiteral("Дата рождения:");
    QTest::newRow("154 ru") << 154 << int(Russian) << QStringLiteral("Адрес:");
    QTest::newRow("427 ru") << 427 << int(Russian) << QStringLiteral("Порог:");
    QTest::newRow("602 ru") << 602 << int(Russian) << QStringLiteral("Находки");
    // The external part of the scan is a device, not a drive.
    QTest::newRow("41 en") << 41 << int(English) << QStringLiteral("The external device must stay connected");
    // The ">>>>" command says what it adds.
    QTest::newRow("2710 en") << 2710 << int(English) << QStringLiteral("findings of all bands to the program");
    // The folder the export makes is called as the export calls it.
    QTest::newRow("410 en") << 410 << int(English) << QStringLiteral("Program and Protocol");
    QTest::newRow("410 ru") << 410 << int(Russian) << QStringLiteral("Program и Protocol");
}

void TestCatalogueWording::phrases()
{
    QFETCH(int, index);
    QFETCH(int, language);
    QFETCH(QString, phrase);
    QVERIFY2(text(index, language).contains(phrase), qPrintable(text(index, language)));
}

void TestCatalogueWording::ownTextsUseOneTermPerConcept_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("avoided"); // the other name of a concept whose term is chosen (a pattern)
    QTest::newRow("cs folder") << int(Czech) << QStringLiteral("adresář");
    QTest::newRow("cs client register") << int(Czech) << QStringLiteral("registr klient");
    QTest::newRow("de pathogen") << int(German) << QStringLiteral("Pathogen");
    QTest::newRow("de folder") << int(German) << QStringLiteral("(?<!inhalts)verzeichnis"); // a manifest is one
    QTest::newRow("de scan") << int(German) << QStringLiteral("Messempfindlichkeit");
    QTest::newRow("sv folder") << int(Swedish) << QStringLiteral("katalog");
    QTest::newRow("ru entries as elements") << int(Russian) << QStringLiteral("элемент");
    QTest::newRow("ru entries as records") << int(Russian) << QStringLiteral("записей программы");
    QTest::newRow("ru findings as results") << int(Russian) << QStringLiteral("результаты");
    QTest::newRow("ru output list") << int(Russian) << QStringLiteral("выходной список");
    QTest::newRow("ru folder") << int(Russian) << QStringLiteral("каталог");
    QTest::newRow("en programme") << int(English) << QStringLiteral("programme");
    QTest::newRow("en colour") << int(English) << QStringLiteral("colour");
    QTest::newRow("en address as town") << int(English) << QStringLiteral("town");
}

void TestCatalogueWording::ownTextsUseOneTermPerConcept()
{
    QFETCH(int, language);
    QFETCH(QString, avoided);
    for (int index : Catalogue::instance().indices()) {
        if (index < OwnMessagesFrom)
            continue;
        const QString own = text(index, language);
        QVERIFY2(!own.contains(QRegularExpression(avoided, QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(QString::number(index) + ": " + own));
    }
}

QTEST_GUILESS_MAIN(TestCatalogueWording)
#include "tst_cataloguewording.moc"
