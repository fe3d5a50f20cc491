// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CodePage.h"
#include "support/TestEnvironment.h"
#include "core/clients/ClientNames.h"

#include <QtTest>

using namespace orvex;
using orvex::test::TestEnvironment;

namespace {

// The client data directory as these tests spell it, with a trailing backslash so file names can
// be appended directly.
const QString ClientData = QStringLiteral("C:\\DuzIdUzu9\\ClientDatFull\\");

// Flags each name as an existing file in the client data directory, so the numbering sees it as
// taken.
void putFiles(TestEnvironment &env, const QStringList &names)
{
    for (const QString &name : names)
        env.putFlag(ClientData + name);
}

} // namespace

class TestClientNames : public QObject
{
    Q_OBJECT

private slots:
    void derivesNames_data();
    void derivesNames();
    void refusesNamesWithoutPlainLetters_data();
    void refusesNamesWithoutPlainLetters();
    void normalisesIdentity_data();
    void normalisesIdentity();
    void numbersResultsBaseName_data();
    void numbersResultsBaseName();
    void repairsResultsBaseName_data();
    void repairsResultsBaseName();
    void numberingEndsAt255();
    void refusesUnsafeFileNames_data();
    void refusesUnsafeFileNames();
};

// birth is split on dots into day, month and year. record is the record base name. exportDir drops
// day and month and keeps the year. prefix is F, then the first three letters of the surname, then
// the start of the first name, then the letter, folded in both modes. For example, "Mül" gives
// "Mul", and with ascii "Muel", as the two umlaut rows show.
void TestClientNames::derivesNames_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("birth"); // day, month, year
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("exportDir");
    QTest::addColumn<QString>("prefix");

    const QString novakova = u"Nováková"_qs;
    const auto row = [](const char *tag, const QString &surname, const QString &firstName,
                        const QString &letter, const QString &birth, bool ascii) -> QTestData & {
        return QTest::newRow(tag) << surname << firstName << letter << birth << ascii;
    };
    row("plain", novakova, "Jana", "", "05.03.1975", false)
        << u"Nováková Jana 05031975"_qs << u"Nováková Jana 1975"_qs << "FNovJ";
    row("ASCII", novakova, "Jana", "", "05.03.1975", true)
        << "Novakova Jana 05031975" << "Novakova Jana 1975" << "FNovJ";
    row("letter", novakova, "Jana", "B", "05.03.1975", false)
        << u"Nováková Jana B 05031975"_qs << u"Nováková Jana B 1975"_qs << "FNovJB";
    row("letter, ASCII", novakova, "Jana", "B", "05.03.1975", true)
        << "Novakova Jana B 05031975" << "Novakova Jana B 1975" << "FNovJB";
    row("accented letter", novakova, "Jana", u"Ž"_qs, "05.03.1975", false)
        << u"Nováková Jana Ž 05031975"_qs << u"Nováková Jana Ž 1975"_qs << u"FNovJŽ"_qs;
    row("accented letter, ASCII", novakova, "Jana", u"Ž"_qs, "05.03.1975", true)
        << "Novakova Jana Z 05031975" << "Novakova Jana Z 1975" << "FNovJZ";
    // The prefix parts are cut before transliteration: "Щук" -> "Scuk", "Ю" -> "Ju".
    row("Cyrillic", u"Щукин"_qs, u"Юрий"_qs, "", "01.02.1960", false)
        << u"Ščukin Jurij 01021960"_qs << u"Ščukin Jurij 1960"_qs << "FScukJu";
    row("umlaut", u"Müller"_qs, "Hans", "", "01.02.1980", false)
        << u"Müller Hans 01021980"_qs << u"Müller Hans 1980"_qs << "FMulH";
    row("umlaut, ASCII", u"Müller"_qs, "Hans", "", "01.02.1980", true)
        << "Mueller Hans 01021980" << "Mueller Hans 1980" << "FMuelH";
    // Empty or blank name parts become X, a blank letter is dropped, and the date digits are
    // copied as given.
    row("placeholders", "", " ", " ", "88.88.8888", false)
        << "X X 88888888" << "X X 8888" << "FXX";
    // Trailing blanks are trimmed and the letter is cut to its first character before any name is
    // built.
    row("normalised first", u"Nováková  "_qs, "Jana ", "BC", "05.03.1975", false)
        << u"Nováková Jana B 05031975"_qs << u"Nováková Jana B 1975"_qs << "FNovJB";
    row("short surname", "Li", "Wu", "", "88.88.8888", false)
        << "Li Wu 88888888" << "Li Wu 8888" << "FLiW";
    // Letters the code page lacks are folded (ç stays), so that line 11 names the file on disk.
    row("Spanish", u"Muñoz"_qs, "Ana", "", "07.04.1988", false)
        << "Munoz Ana 07041988" << "Munoz Ana 1988" << "FMunA";
    row("Ukrainian", u"Їжак"_qs, u"Ірина"_qs, u"є"_qs, "01.02.1990", false)
        << u"Ižak Irina e 01021990"_qs << u"Ižak Irina e 1990"_qs << "FIzaIe";
    row("Norwegian", u"Ødegård"_qs, u"Øystein"_qs, "", "01.02.1990", false)
        << "OEdegaard OEystein 01021990" << "OEdegaard OEystein 1990" << "FOEdeOE";
    row("Portuguese and Turkish", u"Conceição"_qs, u"Yıldız"_qs, "", "01.02.1990", false)
        << u"Conceiçao Yildiz 01021990"_qs << u"Conceiçao Yildiz 1990"_qs << "FConY";
}

// Besides the three names, the record base name must survive a code-page round trip unchanged.
// resultsBaseStem joins year, month and day, so 05.03.1975 gives 19750305.
void TestClientNames::derivesNames()
{
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    QFETCH(QString, letter);
    QFETCH(QString, birth);
    QFETCH(bool, ascii);
    const QStringList date = birth.split(QLatin1Char('.'));
    const ClientIdentity identity{surname, firstName, letter, date[0], date[1], date[2]};

    const auto names = clientFileNames(identity, ascii);
    QVERIFY(names);
    QTEST(names->recordBaseName, "record");
    QTEST(names->exportSubdir, "exportDir");
    QTEST(names->exportPrefix, "prefix");
    QCOMPARE(CodePage::decode(CodePage::encode(names->recordBaseName)), names->recordBaseName);
    QCOMPARE(resultsBaseStem(identity), date[2] + date[1] + date[0]);
}

// Each row has at least one letter that cannot be folded to Latin.
void TestClientNames::refusesNamesWithoutPlainLetters_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("Chinese") << u"王"_qs << u"芳"_qs;
    QTest::newRow("Greek first name") << "Papadopoulos" << u"Ωμέγα"_qs;
    QTest::newRow("letter of another script in a Latin name") << u"Kim 김"_qs << "Min";
}

// Both modes refuse with NameUnfoldable, and the error detail must quote the surname.
void TestClientNames::refusesNamesWithoutPlainLetters()
{
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    for (const bool ascii : {false, true}) {
        const auto names = clientFileNames({surname, firstName, "", "01", "02", "1990"}, ascii);
        QVERIFY(!names);
        QCOMPARE(names.error().what, Problem::NameUnfoldable);
        QVERIFY(names.error().detail.contains(surname));
    }
}

// Trailing blanks are trimmed while leading ones stay. A blank-only or empty name becomes X. The
// letter keeps only its first character, and becomes empty when that character is a blank, as in "
// B".
void TestClientNames::normalisesIdentity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("normalisedName");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("normalisedLetter");

    QTest::newRow("empty") << "" << "X" << "" << "";
    QTest::newRow("one blank") << " " << "X" << " " << "";
    QTest::newRow("blanks") << "   " << "X" << "  " << "";
    QTest::newRow("trailing blanks") << "Novak  " << "Novak" << "BC" << "B";
    QTest::newRow("leading blanks stay") << "  Novak " << "  Novak" << " B" << "";
    QTest::newRow("unchanged") << "Jana" << "Jana" << u"Ž"_qs << u"Ž"_qs;
}

void TestClientNames::normalisesIdentity()
{
    QFETCH(QString, name);
    QFETCH(QString, letter);
    const ClientIdentity identity{name, name, letter, "05", "03", "1975"};

    const ClientIdentity normalised = normalizedIdentity(identity);
    QTEST(normalised.surname, "normalisedName");
    QTEST(normalised.firstName, "normalisedName");
    QTEST(normalised.letter, "normalisedLetter");
    QCOMPARE(normalised.day + normalised.month + normalised.year, QStringLiteral("05031975"));
}

// The base name is the stem plus the smallest number not used by an .scp or .dat file in any
// letter case. .dtt files and files of other dates do not count. Gaps are reused: with only
// 197503052.scp present, number 1 is chosen.
void TestClientNames::numbersResultsBaseName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << QStringList() << "197503051";
    QTest::newRow("results file taken") << QStringList{"197503051.scp"} << "197503052";
    QTest::newRow("older file taken") << QStringList{"197503051.dat"} << "197503052";
    QTest::newRow("upper-case name") << QStringList{"197503051.SCP"} << "197503052";
    QTest::newRow("both kinds") << QStringList{"197503051.dat", "197503052.scp"} << "197503053";
    QTest::newRow("gap reused") << QStringList{"197503052.scp"} << "197503051";
    QTest::newRow(".dtt does not count") << QStringList{"197503051.dtt"} << "197503051";
    QTest::newRow("other date") << QStringList{"197503061.scp"} << "197503051";
}

void TestClientNames::numbersResultsBaseName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    TestEnvironment env;
    putFiles(env, existing);
    QCOMPARE(nextResultsBaseName(env.files(), QStringLiteral("19750305")),
             std::optional<QString>(expected));
}

// The marker and up to five characters after it are cut out, any text after that span stays, and
// the result is then numbered. For example, "1975…12345xy" becomes stem "1975xy" and then
// "1975xy1". A line without the marker comes back unchanged even when its file exists.
void TestClientNames::repairsResultsBaseName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    const QString marked = QStringLiteral("19750305ErrorSoubAdrdat12345");
    QTest::newRow("free") << QStringList() << marked << "197503051";
    QTest::newRow("results file taken") << QStringList{"197503051.scp"} << marked << "197503052";
    QTest::newRow("older file taken") << QStringList{"197503051.dat"} << marked << "197503052";
    QTest::newRow("short tail") << QStringList() << "19750305ErrorSoubAdrdat1" << "197503051";
    QTest::newRow("text after the span")
        << QStringList() << "1975ErrorSoubAdrdat12345xy" << "1975xy1";
    QTest::newRow("no marker") << QStringList{"197503051.scp"} << "197503051" << "197503051";
}

void TestClientNames::repairsResultsBaseName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    TestEnvironment env;
    putFiles(env, existing);
    QCOMPARE(repairResultsBaseName(env.files(), line), std::optional<QString>(expected));
}

// The loop takes numbers 1 to 254, odd ones as .dat and even ones as .scp, so 255 is the only free
// number. Once 255 is taken, both numbering and repair return nullopt, so numbering never goes
// past 255.
void TestClientNames::numberingEndsAt255()
{
    TestEnvironment env;
    for (int n = 1; n <= 254; ++n) {
        const char *extension = n % 2 ? ".dat" : ".scp";
        env.putFlag(ClientData + QStringLiteral("88888888%1%2").arg(n).arg(extension));
    }
    QCOMPARE(nextResultsBaseName(env.files(), QStringLiteral("88888888")),
             std::optional<QString>(QStringLiteral("88888888255")));

    env.putFlag(ClientData + QStringLiteral("88888888255.scp"));
    QCOMPARE(nextResultsBaseName(env.files(), QStringLiteral("88888888")), std::nullopt);
    QCOMPARE(repairResultsBaseName(env.files(), QStringLiteral("88888888ErrorSoubAdrdat00000")),
             std::nullopt);
}

// A name is refused when empty, "." or "..", or when it holds a slash, a backslash or a drive
// prefix such as C:. Dots inside a name are accepted.
void TestClientNames::refusesUnsafeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");

    QTest::newRow("record base name") << u"Nováková Jana B 05031975"_qs << true;
    QTest::newRow("results base name") << "197503051" << true;
    QTest::newRow("dots inside") << "a..b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("backslash") << "..\\..\\DuzIdUzu9\\dLangv" << false;
    QTest::newRow("slash") << "../x" << false;
    QTest::newRow("drive") << "C:x" << false;
}

// isSafeFileName judges only the name string; no environment is involved.
void TestClientNames::refusesUnsafeFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeFileName(name), safe);
}

QTEST_GUILESS_MAIN(TestClientNames)
#include "tst_clientnames.moc"
