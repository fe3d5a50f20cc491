// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Catalogue.h"

#include <QRegularExpression>
#include <QtTest>

using orvex::Catalogue;
using orvex::CatalogueWindow;

namespace {

// The values are the language numbers that Catalogue::text takes and the order of the five text
// cells in each catalogue line.
enum Language { Czech = 0, English = 1, German = 2, Swedish = 3, Russian = 4 };

// Every index the program's catalogue holds, ascending.
// The program's own texts, beyond the inherited catalogue: its captions and its messages.
constexpr int OwnCaptionsFrom = 3000;
constexpr int OwnCaptionsTo = 3999;
constexpr int OwnMessagesFrom = 9000;

// For example, 3500 and 9010 are the program's own, while 2709 and 8999 are inherited. Nothing
// between 4000 and 8999 counts as own.
bool isOwn(int index)
{
    return index >= OwnMessagesFrom || (index >= OwnCaptionsFrom && index <= OwnCaptionsTo);
}

// The inherited indices must equal this list in order. Its gaps are deliberate, so index 58 or 106
// must not exist, and the lookup rows expect 58 to be missing.
constexpr int ExpectedIndices[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 100, 101, 102, 103, 104, 105, 107, 110, 111, 112, 113,
    114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 127, 150, 151, 152, 153, 154,
    155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172,
    201, 202, 203, 204, 205, 206, 207, 250, 251, 252, 253, 254, 255, 256, 257, 258, 400, 401,
    402, 403, 404, 405, 406, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420,
    421, 422, 423, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440,
    441, 442, 600, 601, 602, 603, 604, 605, 606, 607, 801, 802, 803, 805, 806, 807, 808, 809,
    901, 902, 903, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013,
    1018, 1031, 1032, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2021, 2022, 2023, 2024,
    2025, 2026, 2027, 2031, 2032, 2033, 2034, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042,
    2044, 2045, 2046, 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058, 2059, 2060, 2061,
    2062, 2069, 2070, 2071, 2072, 2073, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, 2082,
    2083, 2084, 2250, 2251, 2252, 2701, 2702, 2703, 2704, 2705, 2706, 2707, 2708, 2709, 2710,
};

// Counts only leading spaces, not tabs. For example, "  =>" gives 2 and "Limit:" gives 0.
qsizetype leadingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void parsesCellsVerbatimAndSkipsMalformedLines();
    void everyIndexHasEveryLanguage();
    void everyLanguageHasTheSamePlaceholders();
};

void TestCatalogue::lookup_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("language");
    QTest::addColumn<CatalogueWindow>("window");
    QTest::addColumn<QString>("expected");

    const auto M = CatalogueWindow::Main;
    const auto C = CatalogueWindow::ClientRecord;
    const auto S = CatalogueWindow::Settings;
    const auto A = CatalogueWindow::Analysis;
    const auto P = CatalogueWindow::Appearance;
    // The text Catalogue::text returns for an absent index, language or cell.
    const QString missing = QStringLiteral("?????????");

    QTest::newRow("101 cs") << 101 << int(Czech) << M << QStringLiteral("Opravdu chcete skončit?");
    QTest::newRow("101 en") << 101 << int(English) << M << QStringLiteral("Are you sure you want to quit?");
    QTest::newRow("101 de") << 101 << int(German) << M << QStringLiteral("Möchten Sie das Programm wirklich beenden?");
    QTest::newRow("101 sv") << 101 << int(Swedish) << M << QStringLiteral("Vill du verkligen avsluta?");
    QTest::newRow("101 ru") << 101 << int(Russian) << M << QStringLiteral("Вы действительно хотите выйти?");

    // 201: short captions in the client record window, padded ones elsewhere; the Russian
    // text starts with a Latin capital H.
    QTest::newRow("201 cs C") << 201 << int(Czech) << C << QStringLiteral("Nový");
    QTest::newRow("201 en C") << 201 << int(English) << C << QStringLiteral("New");
    QTest::newRow("201 de C") << 201 << int(German) << C << QStringLiteral("Neu");
    QTest::newRow("201 sv C") << 201 << int(Swedish) << C << QStringLiteral("Ny");
    QTest::newRow("201 ru C") << 201 << int(Russian) << C << QStringLiteral("Новый");
    // Outside the client record window, 201 carries leading blanks whose count differs by
    // language.
    QTest::newRow("201 cs M") << 201 << int(Czech) << M << QStringLiteral("          Nový");
    QTest::newRow("201 en M") << 201 << int(English) << M << QStringLiteral("            New");
    QTest::newRow("201 de M") << 201 << int(German) << M << QStringLiteral("            Neu");
    QTest::newRow("201 sv M") << 201 << int(Swedish) << M << QStringLiteral(" Ny klient");
    QTest::newRow("201 ru M") << 201 << int(Russian) << M << QStringLiteral("        Новый");
    QTest::newRow("201 sv P") << 201 << int(Swedish) << P << QStringLiteral(" Ny klient");

    // Window variants that only repeated a fault read like the common text everywhere.
    QTest::newRow("120 sv C") << 120 << int(Swedish) << C << QStringLiteral("OBS: fel år!");
    QTest::newRow("120 sv M") << 120 << int(Swedish) << M << QStringLiteral("OBS: fel år!");
    QTest::newRow("120 en C") << 120 << int(English) << C << QStringLiteral("Attention: wrong year!");
    QTest::newRow("155 sv C") << 155 << int(Swedish) << C << QStringLiteral("Anteckning:");
    QTest::newRow("155 sv M") << 155 << int(Swedish) << M << QStringLiteral("Anteckning:");
    QTest::newRow("427 sv S") << 427 << int(Swedish) << S << QStringLiteral("Gränsvärde:");
    QTest::newRow("427 sv A") << 427 << int(Swedish) << A << QStringLiteral("Gränsvärde:");
    QTest::newRow("427 en S") << 427 << int(English) << S << QStringLiteral("Limit:");
    QTest::newRow("31 cs A") << 31 << int(Czech) << A << QStringLiteral("Měření");
    QTest::newRow("31 cs M") << 31 << int(Czech) << M << QStringLiteral("Měření");
    QTest::newRow("31 en A") << 31 << int(English) << A << QStringLiteral("Measurement");
    QTest::newRow("2709 cs A") << 2709 << int(Czech) << A << QStringLiteral("Chcete smazat všechny položky programu?");
    QTest::newRow("2710 sv A") << 2710 << int(Swedish) << A
                               << QStringLiteral("Lägga till fynden från alla band i programmet?");

    // 1001 has no Swedish cell in any window, so every window gives the missing text while English
    // has one.
    QTest::newRow("1001 sv") << 1001 << int(Swedish) << M << missing;
    QTest::newRow("1001 sv A") << 1001 << int(Swedish) << A << missing;
    QTest::newRow("1001 en") << 1001 << int(English) << M << QStringLiteral("Amount");
    for (int language = Czech; language <= Russian; ++language)
        QTest::addRow("58 lang %d", language) << 58 << language << M << missing;
    // Language numbers outside 0..4, including negative ones, give the missing text rather than
    // failing.
    QTest::newRow("lang 5") << 101 << 5 << M << missing;
    QTest::newRow("lang 7") << 201 << 7 << C << missing;
    QTest::newRow("lang -1") << 101 << -1 << M << missing;

    // Cells are returned verbatim, with leading and trailing blanks kept and never trimmed.
    QTest::newRow("7 blanks") << 7 << int(English) << M << QStringLiteral("     Extension:");
    QTest::newRow("8 trailing") << 8 << int(English) << M << QStringLiteral("Birthdate: ");
    QTest::newRow("16 blank") << 16 << int(English) << M << QStringLiteral(" min.");
    QTest::newRow("50 blanks") << 50 << int(English) << M << QStringLiteral("  =>");
    QTest::newRow("115 trailing") << 115 << int(English) << M << QStringLiteral("The scan will take ");
    QTest::newRow("121 quotes") << 121 << int(English) << M
                                << QStringLiteral("If the client is already saved, use \"Open\" next time.");
    QTest::newRow("403 backslash") << 403 << int(English) << S
                                   << QStringLiteral("Type the path where the programs (batch) and the protocols "
                                                     "are to be saved, ending with a backslash \"\\\". The path "
                                                     "must exist. Saving an empty entry cancels the redirection.");
    QTest::newRow("403 cs") << 403 << int(Czech) << S
                            << QStringLiteral("Do okna se vepíše cesta, kde se mají ukládat programy a protokoly "
                                              "zakončená lomítkem \"\\\". Cesta musí existovat. Uložením "
                                              "prázdného záznamu se přesměrování zruší.");
}

void TestCatalogue::lookup()
{
    QFETCH(int, index);
    QFETCH(int, language);
    QFETCH(CatalogueWindow, window);
    QFETCH(QString, expected);

    QCOMPARE(Catalogue::instance().text(index, language, window), expected);
}

void TestCatalogue::parsesCellsVerbatimAndSkipsMalformedLines()
{
    const QByteArray data = "# comment\tline\n"
                            "1\t*\t  a \t\tc\t d\te\n"
                            "1\tC\t\tB\t\t\t\n"
                            "2\t*\tonly\ttoo\tfew\n"
                            "x\t*\ta\tb\tc\td\te\n"
                            "3\tQ\ta\tb\tc\td\te\n"
                            "\n"
                            "4\t*\tv\tw\tx\ty\tz\r\n";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 4\\b")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 5\\b")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 6\\b")));
    const Catalogue catalogue = Catalogue::fromData(data);

    // Only well-formed lines add indices. The "C" line for index 1 adds a window variant, not a
    // second entry.
    QCOMPARE(catalogue.indices(), (QList<int>{1, 4}));
    QCOMPARE(catalogue.text(1, Czech), QStringLiteral("  a "));
    // An empty cell in the common row reads as missing, not as an empty string.
    QCOMPARE(catalogue.text(1, English), Catalogue::missingText());
    QCOMPARE(catalogue.text(1, German), QStringLiteral("c"));
    QCOMPARE(catalogue.text(1, Swedish), QStringLiteral(" d"));
    QCOMPARE(catalogue.text(1, English, CatalogueWindow::ClientRecord), QStringLiteral("B"));
    // An empty cell in a window variant falls back to the common row's text, so Czech in the
    // client record window still gives "  a ".
    QCOMPARE(catalogue.text(1, Czech, CatalogueWindow::ClientRecord), QStringLiteral("  a "));
    QCOMPARE(catalogue.text(2, Czech), Catalogue::missingText());
    QCOMPARE(catalogue.text(4, Russian), QStringLiteral("z"));
}

void TestCatalogue::everyIndexHasEveryLanguage()
{
    const Catalogue &catalogue = Catalogue::instance();
    const QList<int> expected(std::begin(ExpectedIndices), std::end(ExpectedIndices));
    QList<int> inherited, own;
    // The catalogue's indices are split by isOwn. The inherited ones must match ExpectedIndices
    // exactly, and at least one own index must exist.
    for (int index : catalogue.indices())
        (isOwn(index) ? own : inherited) << index;
    QCOMPARE(inherited, expected);
    QVERIFY(!own.isEmpty());

    const QString missing = Catalogue::missingText();
    for (int index : inherited + own) {
        const QString english = catalogue.text(index, English);
        for (int language = Czech; language <= Russian; ++language) {
            const QString text = catalogue.text(index, language);
            const QByteArray where = QByteArray::number(index) + " language " + QByteArray::number(language);
            // Swedish 1001 is the one known absent text, and it must stay absent.
            if (index == 1001 && language == Swedish) {
                QVERIFY2(text == missing, where);
                continue;
            }
            // Every other text must exist and hold more than blanks.
            QVERIFY2(text != missing && !text.trimmed().isEmpty(), where);
            // The padded captions of 201 follow their own widths (" Ny klient" in Swedish).
            if (leadingBlanks(english) > 0 && index != 201)
                QVERIFY2(leadingBlanks(text) == leadingBlanks(english), where);
        }
    }
}

// A text that lacks a placeholder of another language would drop a path or a number in that language.
void TestCatalogue::everyLanguageHasTheSamePlaceholders()
{
    const Catalogue &catalogue = Catalogue::instance();
    // Only %1 to %9 are matched, so "%10" counts as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found << match.captured();
        // Sorting and removing duplicates make order and repetition irrelevant, so "%2 of %1 and
        // %1" equals "%1 %2".
        found.sort();
        found.removeDuplicates();
        return found;
    };
    for (int index : catalogue.indices()) {
        const QStringList english = placeholders(catalogue.text(index, English));
        for (int language = Czech; language <= Russian; ++language) {
            // The Swedish 1001 text is the missing marker and holds no placeholders, so it is
            // skipped.
            if (index == 1001 && language == Swedish)
                continue;
            QVERIFY2(placeholders(catalogue.text(index, language)) == english,
                     QByteArray::number(index) + " language " + QByteArray::number(language));
        }
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
