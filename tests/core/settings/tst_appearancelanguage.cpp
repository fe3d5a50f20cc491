// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"
#include "core/settings/AppearanceFile.h"
#include "core/settings/LanguageChoice.h"
#include "core/text/TextHelpers.h"

#include <QDir>
#include <QtTest>

using namespace orvex;
using namespace orvex::test;

// Registers AppearanceChoice with Qt's meta-type system so that the data-driven test can hold it
// in a column and fetch it with QFETCH.
Q_DECLARE_METATYPE(orvex::AppearanceChoice)

class TestAppearanceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void appearanceFileHasNineLines_data();
    void appearanceFileHasNineLines();
    void appearanceResetWithoutFileIsNoError();
    void appearanceReadsWhatWasWritten();
    void appearanceWithoutFileOrColoursIsBuiltIn();
    void languageIsStoredAsInteger();
    void manualOnDesktop_data();
    void manualOnDesktop();
    void missingManualLeavesDesktopWithout();
    void missingDesktopIsAnError();
};

// Each row pairs a choice with the exact bytes expected on disk. The expected file is always nine
// CRLF-ended lines: three texts, four colour numbers and two empty lines at the end.
void TestAppearanceLanguage::appearanceFileHasNineLines_data()
{
    QTest::addColumn<AppearanceChoice>("choice");
    QTest::addColumn<QByteArray>("file");
    // A default choice writes its three texts as empty lines and its four colours as 0.
    QTest::newRow("empty") << AppearanceChoice{} << QByteArray("\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n");
    // Texts are stored exactly as typed, keeping the blanks at both ends. Each accented letter
    // takes one byte (á becomes 0xE1), not a UTF-8 sequence.
    QTest::newRow("texts as typed")
        << AppearanceChoice{QStringLiteral(" Praxe Nováková "), QStringLiteral("Frekvence"),
                            QStringLiteral("C:\\Logo\\logo.png"), 5, 15, 1, 10}
        << QByteArray(" Praxe Nov\xE1kov\xE1 \r\nFrekvence\r\nC:\\Logo\\logo.png\r\n5\r\n15\r\n1\r\n10\r\n\r\n\r\n");
}

void TestAppearanceLanguage::appearanceFileHasNineLines()
{
    QFETCH(AppearanceChoice, choice);
    QFETCH(QByteArray, file);
    DataDirectory env;
    QVERIFY(AppearanceFile::write(env.settings(), choice));
    // The comparison is on raw bytes, so any change to the encoding, the line ending or the line
    // count fails this test.
    QCOMPARE(env.get(Setting::Appearance.path), file);
}

// Reset must succeed whether the file is absent or present, must delete the file in the second
// case, and must never show an information dialog.
void TestAppearanceLanguage::appearanceResetWithoutFileIsNoError()
{
    DataDirectory env;
    QVERIFY(AppearanceFile::reset(env.settings()));
    env.putLines(Setting::Appearance.path, {QStringLiteral("x")});
    QVERIFY(AppearanceFile::reset(env.settings()));
    QVERIFY(!env.files().exists(Setting::Appearance.path));
    QVERIFY(env.dialogs.infos.isEmpty());
}

// Checks a write followed by a read. The texts come back unchanged, and each colour number is
// turned into a colour by TextHelpers::appearanceColour, except 0.
void TestAppearanceLanguage::appearanceReadsWhatWasWritten()
{
    DataDirectory env;
    QVERIFY(AppearanceFile::write(env.settings(), {QStringLiteral(" Praxe Nováková "), QStringLiteral("Frekvence"),
                                                    QStringLiteral("C:\\Logo\\logo.png"), 0, 9, 13, 15}));
    const Appearance read = AppearanceFile::read(env.files(), env.settings());
    QCOMPARE(read.windowBarText, QStringLiteral(" Praxe Nováková "));
    QCOMPARE(read.heading, QStringLiteral("Frekvence"));
    QCOMPARE(read.logoPath, QStringLiteral("C:\\Logo\\logo.png"));
    QCOMPARE(read.windowColour, quint32(0)); // 0 keeps the built-in colour
    QCOMPARE(read.listColour, TextHelpers::appearanceColour(QStringLiteral("9")));
    QCOMPARE(read.outputColour, TextHelpers::appearanceColour(QStringLiteral("13")));
    QCOMPARE(read.buttonGlowColour, TextHelpers::appearanceColour(QStringLiteral("15")));
    // Guards against appearanceColour returning one value for every number: 9 and 13 must give
    // different colours.
    QVERIFY(read.listColour != read.outputColour);
}

void TestAppearanceLanguage::appearanceWithoutFileOrColoursIsBuiltIn()
{
    DataDirectory env;
    // With no file at all, every colour stays 0, so the built-in colours are used.
    const Appearance none = AppearanceFile::read(env.files(), env.settings());
    QVERIFY(none.windowBarText.isEmpty() && none.logoPath.isEmpty());
    QCOMPARE(none.windowColour, quint32(0));
    QCOMPARE(none.buttonGlowColour, quint32(0));

    // A file cut short: the colour lines it lacks give the file's default colour, as a wrong one does.
    env.putLines(Setting::Appearance.path, {QStringLiteral("Name"), QString(), QString(), QStringLiteral("x")});
    const Appearance cut = AppearanceFile::read(env.files(), env.settings());
    QCOMPARE(cut.windowBarText, QStringLiteral("Name"));
    // The default colour, unlike the no-file case, is not 0. A short file therefore still
    // overrides the built-in colours: here the invalid "x" and the three missing lines each give
    // this value.
    const quint32 fallback = TextHelpers::appearanceColour(QString());
    QVERIFY(fallback != 0);
    for (const quint32 colour : {cut.windowColour, cut.listColour, cut.outputColour, cut.buttonGlowColour})
        QCOMPARE(colour, fallback);
}

// The language is stored as a four-byte integer, low byte first, so 3 is written as 03 00 00 00.
void TestAppearanceLanguage::languageIsStoredAsInteger()
{
    DataDirectory env;
    QVERIFY(LanguageChoice::write(env.settings(), 3));
    QCOMPARE(env.get(Setting::Language.path), QByteArray("\x03\0\0\0", 4));
}

// Languages 0 to 2 each have their own manual. Languages 3 and 4 have none, so they fall back to
// the English one.
void TestAppearanceLanguage::manualOnDesktop_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("manual");
    QTest::newRow("cs") << 0 << QStringLiteral("Orvex Scan.pdf");
    QTest::newRow("en") << 1 << QStringLiteral("Orvex ScanEN.pdf");
    QTest::newRow("de") << 2 << QStringLiteral("Orvex ScanDE.pdf");
    QTest::newRow("sv") << 3 << QStringLiteral("Orvex ScanEN.pdf");
    QTest::newRow("ru") << 4 << QStringLiteral("Orvex ScanEN.pdf");
}

void TestAppearanceLanguage::manualOnDesktop()
{
    QFETCH(int, language);
    QFETCH(QString, manual);
    DataDirectory env;
    const QStringList manuals{QStringLiteral("Orvex Scan.pdf"), QStringLiteral("Orvex ScanEN.pdf"),
                              QStringLiteral("Orvex ScanDE.pdf")};
    for (const QString &name : manuals)
        env.put(Dirs::Data + QLatin1Char('\\') + name, name.toLatin1());
    const QString desktop = env.root() + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    // The manual of an earlier choice and an older copy of this one give way.
    for (const QString &name : manuals)
        env.put(desktop + QLatin1Char('/') + name, "old");
    env.put(desktop + QStringLiteral("/notes.txt"), "mine");

    QVERIFY(LanguageChoice::placeManual(env.files(), desktop, language).ok());
    QDir dir(desktop);
    // After placement, only the chosen manual and the unrelated notes.txt remain. All the other
    // manuals are removed.
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), QStringList({manual, QStringLiteral("notes.txt")}));
    QCOMPARE(env.get(desktop + QLatin1Char('/') + manual), manual.toLatin1());
}

// When the data directory holds no manual, placement still reports success and still removes the
// earlier manual, leaving the desktop empty.
void TestAppearanceLanguage::missingManualLeavesDesktopWithout()
{
    DataDirectory env;
    const QString desktop = env.root() + QStringLiteral("/Desktop");
    QDir().mkpath(desktop);
    env.put(desktop + QStringLiteral("/Orvex ScanDE.pdf"), "old");
    QVERIFY(LanguageChoice::placeManual(env.files(), desktop, 0).ok());
    QVERIFY(QDir(desktop).entryList(QDir::Files).isEmpty());
}

// A desktop that does not exist gives DesktopMissing with the path that was tried. An empty path
// must also fail.
void TestAppearanceLanguage::missingDesktopIsAnError()
{
    DataDirectory env;
    const QString desktop = env.root() + QStringLiteral("/NoDesktop");
    const Outcome placed = LanguageChoice::placeManual(env.files(), desktop, 1);
    QVERIFY(!placed.ok());
    QCOMPARE(placed.error().what, Problem::DesktopMissing);
    QCOMPARE(placed.error().path, desktop);
    QVERIFY(!LanguageChoice::placeManual(env.files(), QString(), 1).ok());
}

QTEST_GUILESS_MAIN(TestAppearanceLanguage)
#include "tst_appearancelanguage.moc"
