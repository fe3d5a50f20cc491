// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"

#include <QRegularExpression>
#include <QtTest>

using orvex::Catalogue;

namespace {

enum Language { Czech = 0, English = 1, German = 2, Swedish = 3, Russian = 4 };
constexpr orvex::CatalogueWindow AllWindows[] = {orvex::CatalogueWindow::Main, orvex::CatalogueWindow::ClientRecord,
                                                 orvex::CatalogueWindow::Settings, orvex::CatalogueWindow::Analysis,
                                                 orvex::CatalogueWindow::Appearance};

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
    void everyTextUsesTheGlossaryTerm();
    void glossaryCatchesASecondTerm_data();
    void glossaryCatchesASecondTerm();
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

namespace {

// A line of the glossary src/core/text/terms.tsv.
struct GlossaryRule
{
    int language;
    QString idea; // what the term names
    QRegularExpression term;
    QRegularExpression avoided;
    QList<std::pair<int, int>> scope; // inclusive ranges; empty: every text
};

QList<GlossaryRule> glossary()
{
    static const QStringList languages{QStringLiteral("cs"), QStringLiteral("en"), QStringLiteral("de"),
                                       QStringLiteral("sv"), QStringLiteral("ru")};
    QFile file(QStringLiteral(ORVEX_SOURCE_DIR "/src/core/text/terms.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<GlossaryRule> rules;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 6 || !languages.contains(cells.at(0)))
            qFatal("malformed glossary line: %s", qPrintable(line));
        const auto pattern = [](const QString &p) {
            return QRegularExpression(p, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        };
        GlossaryRule rule{int(languages.indexOf(cells.at(0))), cells.at(1), pattern(cells.at(2)), pattern(cells.at(3)), {}};
        if (!rule.term.isValid() || !rule.avoided.isValid())
            qFatal("invalid pattern in the glossary line: %s", qPrintable(line));
        if (cells.at(4) != QLatin1String("*")) {
            for (const QString &part : cells.at(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList ends = part.split(QLatin1Char('-'));
                rule.scope.append({ends.first().toInt(), ends.last().toInt()});
            }
        }
        rules.append(rule);
    }
    return rules;
}

bool inScope(const GlossaryRule &rule, int index)
{
    return rule.scope.isEmpty()
           || std::any_of(rule.scope.cbegin(), rule.scope.cend(),
                          [index](const std::pair<int, int> &r) { return index >= r.first && index <= r.second; });
}

// The texts of the catalogue that use another word than the glossary's for a concept.
QStringList secondTerms(const Catalogue &catalogue, const QList<GlossaryRule> &rules)
{
    const QList<int> protocolTexts(std::begin(orvex::Msg::ProtocolTexts), std::end(orvex::Msg::ProtocolTexts));
    QStringList found;
    for (const GlossaryRule &rule : rules) {
        for (int index : catalogue.indices()) {
            if (protocolTexts.contains(index) || !inScope(rule, index))
                continue;
            for (const orvex::CatalogueWindow window : AllWindows) {
                const QString text = catalogue.text(index, rule.language, window);
                if (text.contains(rule.avoided)) {
                    found << QStringLiteral("%1 %2 (%3): %4").arg(index).arg(rule.language).arg(rule.idea, text);
                    break;
                }
            }
        }
    }
    return found;
}

} // namespace

void TestCatalogueWording::everyTextUsesTheGlossaryTerm()
{
    const QList<GlossaryRule> rules = glossary();
    QVERIFY(!rules.isEmpty());
    const QStringList found = secondTerms(Catalogue::instance(), rules);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // Each chosen term is one the catalogue uses, so that the glossary follows the texts.
    for (const GlossaryRule &rule : rules) {
        const QList<int> indices = Catalogue::instance().indices();
        QVERIFY2(std::any_of(indices.cbegin(), indices.cend(),
                             [&rule](int index) { return text(index, rule.language).contains(rule.term); }),
                 qPrintable(rule.idea));
    }
}

void TestCatalogueWording::glossaryCatchesASecondTerm_data()
{
    QTest::addColumn<QString>("row"); // a catalogue line holding one text of the language
    QTest::addColumn<bool>("caught");
    const auto row = [](int index, int language, const QString &text) {
        QStringList cells{QString::number(index), QStringLiteral("*"), QStringLiteral("x"), QStringLiteral("x"),
                          QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
        cells[2 + language] = text;
        return cells.join(QLatin1Char('\t'));
    };
    // Russian inflects: every case of the other word is caught, the chosen word in any case is not.
    QTest::newRow("ru scan, instrumental") << row(9999, Russian, QStringLiteral("Перед сканированием")) << true;
    QTest::newRow("ru scan, genitive") << row(9999, Russian, QStringLiteral("Советы до сканирования")) << true;
    QTest::newRow("ru scan as measurement") << row(9999, Russian, QStringLiteral("Перед измерением")) << false;
    QTest::newRow("ru record, instrumental") << row(9999, Russian, QStringLiteral("Работа с записью")) << true;
    QTest::newRow("ru record, verb to write") << row(9999, Russian, QStringLiteral("Ничего не записано.")) << false;
    QTest::newRow("ru user account") << row(9999, Russian, QStringLiteral("только ваша учётная запись")) << false;
    QTest::newRow("ru findings") << row(9999, Russian, QStringLiteral("График результатов")) << true;
    QTest::newRow("ru results file") << row(9999, Russian, QStringLiteral("Файл результатов %1")) << false;
    QTest::newRow("ru program, inflected") << row(9999, Russian, QStringLiteral("Минуты выходного списка")) << true;
    QTest::newRow("ru back up as save") << row(9822, Russian, QStringLiteral("Практика сохранена в %1")) << true;
    QTest::newRow("ru save outside backup") << row(418, Russian, QStringLiteral("Сохранить")) << false;
    // The scope: "End" closing a window is caught, "end" in a sentence is not.
    QTest::newRow("en close") << row(2002, English, QStringLiteral("End")) << true;
    QTest::newRow("en end in a sentence") << row(9902, English, QStringLiteral("and end, showing no window")) << false;
    QTest::newRow("de list of contents") << row(9803, German, QStringLiteral("kein Inhaltsverzeichnis")) << false;
    QTest::newRow("de directory") << row(9999, German, QStringLiteral("Verzeichnis %1")) << true;
    // The protocols' texts keep their bytes.
    QTest::newRow("protocol text") << row(12, English, QStringLiteral("Oweral output list: ")) << false;
}

void TestCatalogueWording::glossaryCatchesASecondTerm()
{
    QFETCH(QString, row);
    QFETCH(bool, caught);
    const Catalogue fixture = Catalogue::fromData(row.toUtf8() + '\n');
    QCOMPARE(!secondTerms(fixture, glossary()).isEmpty(), caught);
}

QTEST_GUILESS_MAIN(TestCatalogueWording)
#include "tst_cataloguewording.moc"
