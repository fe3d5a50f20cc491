// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowsFixture.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/TextHelpers.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/WindowsColor.h"
#include "ui/windows/ProgramRestart.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace orvex;
using namespace orvex::test;

namespace {

// The manuals, one per manual language. Each is stored with its own name as its content, so a copy
// can be told apart by what it holds.
const QStringList Manuals{QStringLiteral("Orvex Scan.pdf"), QStringLiteral("Orvex ScanEN.pdf"),
                          QStringLiteral("Orvex ScanDE.pdf")};

// The program over a drive root with the manuals in the data directory and a desktop of its own;
// the appearance and language windows are reached from the settings window.
struct LookFixture : WindowsFixture
{
    // Files are put in place but nothing is started; each test calls restart.
    LookFixture()
    {
        for (const QString &name : Manuals)
            env.put(Dirs::Data + QLatin1Char('\\') + name, name.toLatin1());
        // A desktop under the test's own root, so no copied manual reaches a real desktop.
        desktop = env.root() + QStringLiteral("/Desktop");
        QDir().mkpath(desktop);
    }

    // Only the system locale survives a restart; everything else in look is rebuilt from the files
    // by start.
    void restart()
    {
        const QLocale system = look.system; // a new start reads the rest afresh
        look = Look();
        look.system = system;
        start();
        // Set after every start, so the language window copies manuals to the fixture's desktop.
        windows().languageWindow().setDesktopLocator([this] { return desktop; });
    }

    AppearanceWindow &appearance() const { return windows().appearanceWindow(); }
    LanguageWindow &language() const { return windows().languageWindow(); }

    void openAppearance()
    {
        // Adresar opens the settings window, whose ResetAll button opens the appearance window.
        QTest::mouseClick(control<GlassButton>("Adresar"), Qt::LeftButton);
        QTest::mouseClick(windows().settingsWindow().findChild<GlassButton *>(QStringLiteral("ResetAll")),
                          Qt::LeftButton);
    }

    void openLanguage()
    {
        QTest::mouseClick(control<GlassButton>("Adresar"), Qt::LeftButton);
        // The language window opens on a click on a label in the settings window.
        QTest::mouseClick(windows().settingsWindow().findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
    }

    template<typename T = QWidget>
    T *in(QWidget &window, const char *name) const
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The window has no control %s of the expected kind", name);
        return found;
    }

    // File names only, sorted by name, so comparisons do not depend on listing order.
    QStringList desktopFiles() const { return QDir(desktop).entryList(QDir::Files, QDir::Name); }

    QString desktop;
};

// Clicks a radio item on its indicator, where the user clicks.
void choose(QRadioButton *item)
{
    // Clicks 6 pixels from the left, halfway down: on the indicator.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
}

QColor colourOf(int item)
{
    // The item number as text gives a stored colour value, converted to a QColor.
    return fromWindowsColor(TextHelpers::appearanceColour(QString::number(item)));
}

} // namespace

class TestAppearanceLanguageWindows : public QObject
{
    Q_OBJECT

private slots:
    void appearanceStartsEmptyWhateverIsStored();
    void colourStripShowsTheItems();
    void appearanceSaveEndsProgramAndAppliesAtNextStart();
    void appearanceSaveWithEmptyFields();
    void defaultSettingsWithoutFileEndsProgram();
    void appearanceCloseWritesNothing();
    void okWithoutSelectionOnlyCloses();
    void languageChoice_data();
    void languageChoice();
    void czechAfterGermanReplacesTheManual();
    void missingDesktopIsReportedAndLanguageStays();
    void cancelChangesNothing();
    void languageWithoutRestartAppliesAtTheNextStart();
    void firstStartSpeaksTheSystemsLanguage_data();
    void firstStartSpeaksTheSystemsLanguage();
};

void TestAppearanceLanguageWindows::appearanceStartsEmptyWhateverIsStored()
{
    LookFixture f;
    // Seven stored lines, none of which may appear in the window.
    f.env.putLines(Setting::Appearance.path, {QStringLiteral("Praxe"), QStringLiteral("H"), QStringLiteral("C:\\l.png"),
                                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                              QStringLiteral("8")});
    f.restart();
    f.openAppearance();
    AppearanceWindow &w = f.appearance();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Vzhled programu"));
    // Label text in language 0.
    QCOMPARE(f.in<QLabel>(w, "NameWindowL")->text(), Catalogue::instance().text(2701, 0));
    QCOMPARE(f.in<GlassButton>(w, "Uloz")->text(), QStringLiteral("Uložit"));
    for (const char *field : {"NameWindow", "NadpisWindow", "AdrLogo"})
        QVERIFY2(f.in<QLineEdit>(w, field)->text().isEmpty(), field);
    for (const char *choice : {"WindowsColor", "FrekvencyColor1", "FrekvencyColor2", "TlacitkaColor"}) {
        // Each group offers 16 items and starts on item 0.
        QCOMPARE(f.in<RadioGroup>(w, choice)->count(), 16);
        QVERIFY2(f.in<RadioGroup>(w, choice)->itemIndex() == 0, choice);
    }
}

void TestAppearanceLanguageWindows::colourStripShowsTheItems()
{
    LookFixture f;
    f.restart();
    for (const char *strip : {"Image1", "Image2"}) {
        // The strip is read without opening the window.
        const QImage image = f.in<QLabel>(f.appearance(), strip)->pixmap().toImage();
        QCOMPARE(image.size(), QSize(446, 32));
        // 446 / 16 in integer arithmetic is 27, so the sampled pixel of item 5 is at x = 5 * 446 /
        // 16 + 13 = 152.
        const int cell = 446 / 16;
        // Item 0: a cross through the middle of its cell, no colour.
        QVERIFY(image.pixelColor(cell / 2, 16) != QColor(Qt::white));
        QCOMPARE(image.pixelColor(cell / 2, 6), QColor(Qt::white));
        for (int item = 1; item < 16; ++item)
            QCOMPARE(image.pixelColor(item * 446 / 16 + cell / 2, 16), colourOf(item));
    }
}

void TestAppearanceLanguageWindows::appearanceSaveEndsProgramAndAppliesAtNextStart()
{
    LookFixture f;
    f.restart();
    f.openAppearance();
    AppearanceWindow &w = f.appearance();
    f.in<QLineEdit>(w, "NameWindow")->setText(QStringLiteral("Praxe Nová"));
    choose(f.in<RadioGroup>(w, "WindowsColor")->button(5));
    QTest::mouseClick(f.in<GlassButton>(w, "Uloz"), Qt::LeftButton);

    // CRLF lines: name (with á as byte E1), empty heading, empty logo, 5, three zeros, then two
    // empty lines.
    QCOMPARE(f.env.get(Setting::Appearance.path),
             QByteArray("Praxe Nov\xE1\r\n\r\n\r\n5\r\n0\r\n0\r\n0\r\n\r\n\r\n"));
    // Saving ends the program once without asking anything.
    QCOMPARE(f.terminations, 1);
    QVERIFY(f.env.dialogs.questions.isEmpty());
    // A planned end: the next start does not ask whether the program was closed correctly.
    QVERIFY(!f.env.files().exists(Setting::RunMarker.path));

    f.restart();
    // The timer is off after a planned end.
    QVERIFY(!f.control<QTimer>("TimerOkna")->isActive());
    QCOMPARE(f.main().windowTitle(), QStringLiteral("Orvex Praxe Nová"));
    const QColor teal(0, 128, 128);
    // Item 5 gives teal, in the main window and the language window alike.
    QCOMPARE(f.main().palette().color(QPalette::Window), teal);
    QCOMPARE(f.language().palette().color(QPalette::Window), teal);
    // The list keeps its white, and dark names on it.
    const RadioGroup *list = f.in<RadioGroup>(f.language(), "Language");
    QCOMPARE(list->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(list->button(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestAppearanceLanguageWindows::appearanceSaveWithEmptyFields()
{
    LookFixture f;
    f.restart();
    f.openAppearance();
    QTest::mouseClick(f.in<GlassButton>(f.appearance(), "Uloz"), Qt::LeftButton);
    // With nothing entered, the same layout is written with zeros for the colours.
    QCOMPARE(f.env.get(Setting::Appearance.path), QByteArray("\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n"));
    QCOMPARE(f.terminations, 1);

    f.restart(); // nothing looks different
    // The default grey and the usual title: an all-zero file looks like no file.
    QCOMPARE(f.main().palette().color(QPalette::Window), QColor(233, 233, 233));
    QVERIFY(f.main().windowTitle().startsWith(QStringLiteral("Orvex Scan 1.20.04")));
}

void TestAppearanceLanguageWindows::defaultSettingsWithoutFileEndsProgram()
{
    LookFixture f;
    f.restart();
    f.openAppearance();
    QTest::mouseClick(f.in<GlassButton>(f.appearance(), "VychoziNastav"), Qt::LeftButton);
    // Ends the program even with no appearance file, silently and as a planned end.
    QCOMPARE(f.terminations, 1);
    QVERIFY(f.env.dialogs.infos.isEmpty());
    QVERIFY(!f.env.files().exists(Setting::RunMarker.path));

    f.env.putLines(Setting::Appearance.path, {QStringLiteral("x")});
    f.restart();
    f.openAppearance();
    QTest::mouseClick(f.in<GlassButton>(f.appearance(), "VychoziNastav"), Qt::LeftButton);
    // When a file exists, default settings delete it.
    QVERIFY(!f.env.files().exists(Setting::Appearance.path));
}

void TestAppearanceLanguageWindows::appearanceCloseWritesNothing()
{
    LookFixture f;
    f.restart();
    f.openAppearance();
    // An edit that the close must discard.
    f.in<QLineEdit>(f.appearance(), "NameWindow")->setText(QStringLiteral("x"));
    QTest::mouseClick(f.in<GlassButton>(f.appearance(), "Konec"), Qt::LeftButton);
    QVERIFY(!f.appearance().isVisible());
    QVERIFY(!f.env.files().exists(Setting::Appearance.path));
    QCOMPARE(f.terminations, 0);
}

void TestAppearanceLanguageWindows::okWithoutSelectionOnlyCloses()
{
    LookFixture f;
    // Language 2 is stored, yet the list opens with nothing chosen.
    f.env.put(Setting::Language.path, QByteArray("\x02\0\0\0", 4));
    f.restart();
    f.openLanguage();
    QVERIFY(f.language().isVisible());
    QCOMPARE(f.in<RadioGroup>(f.language(), "Language")->itemIndex(), -1);
    QTest::mouseClick(f.in<GlassButton>(f.language(), "OK"), Qt::LeftButton);
    QVERIFY(!f.language().isVisible());
    // OK with no choice leaves the stored language untouched, copies no manual and does not end
    // the program.
    QCOMPARE(f.env.get(Setting::Language.path), QByteArray("\x02\0\0\0", 4));
    QCOMPARE(f.terminations, 0);
    QVERIFY(f.desktopFiles().isEmpty());
}

void TestAppearanceLanguageWindows::languageChoice_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("settingsCaption"); // at the next start
    // Only German has a manual of its own; Swedish and Russian get the English one.
    QTest::newRow("Svenska") << 3 << QStringLiteral("Orvex ScanEN.pdf") << QStringLiteral("Inställningar");
    QTest::newRow("Deutsch") << 2 << QStringLiteral("Orvex ScanDE.pdf") << QStringLiteral("Einstellungen");
    QTest::newRow("Русский") << 4 << QStringLiteral("Orvex ScanEN.pdf") << QStringLiteral("Настройки");
}

void TestAppearanceLanguageWindows::languageChoice()
{
    QFETCH(int, item);
    QFETCH(QString, manual);
    QFETCH(QString, settingsCaption);
    LookFixture f;
    f.restart();
    f.openLanguage();
    const RadioGroup *list = f.in<RadioGroup>(f.language(), "Language");
    // The fifth item is Russian whatever the program's own language.
    QCOMPARE(list->button(4)->text(), QStringLiteral("Русский"));
    choose(list->button(item));
    // Answers the restart question with yes.
    f.env.dialogs.answers << true; // restart now
    QTest::mouseClick(f.in<GlassButton>(f.language(), "OK"), Qt::LeftButton);

    // The item index is stored as a 4-byte little-endian integer: item 3 gives 03 00 00 00.
    QCOMPARE(f.env.get(Setting::Language.path), QByteArray(1, char(item)) + QByteArray(3, '\0'));
    QCOMPARE(f.desktopFiles(), QStringList{manual});
    // Asked in the language chosen.
    QCOMPARE(f.env.dialogs.questions, QStringList{Catalogue::instance().text(Msg::LanguageRestartQuestion, item)});
    // Yes requests a restart and ends the program once, as a planned end.
    QVERIFY(ProgramRestart::isRequested());
    QCOMPARE(f.terminations, 1);
    QVERIFY(!f.env.files().exists(Setting::RunMarker.path));

    f.restart();
    QVERIFY(!f.control<QTimer>("TimerOkna")->isActive());
    QCOMPARE(f.look.language, item);
    QCOMPARE(f.windows().settingsWindow().windowTitle(), settingsCaption);
    // After restarting, captions come from the catalogue in the chosen language.
    QCOMPARE(f.control<GlassButton>("Adresar")->text(), Catalogue::instance().text(203, item));
}

void TestAppearanceLanguageWindows::czechAfterGermanReplacesTheManual()
{
    LookFixture f;
    // An older German manual is already on the desktop.
    f.env.put(f.desktop + QStringLiteral("/Orvex ScanDE.pdf"), "old");
    f.restart();
    f.openLanguage();
    choose(f.in<RadioGroup>(f.language(), "Language")->button(0));
    // Applies the choice directly, without OK.
    f.language().applyChoice();
    // The German copy is removed and only the Czech manual is left.
    QCOMPARE(f.desktopFiles(), QStringList{QStringLiteral("Orvex Scan.pdf")});
    QCOMPARE(f.env.get(f.desktop + QStringLiteral("/Orvex Scan.pdf")), QByteArray("Orvex Scan.pdf"));
}

void TestAppearanceLanguageWindows::missingDesktopIsReportedAndLanguageStays()
{
    LookFixture f;
    f.restart();
    const QString missing = f.env.root() + QStringLiteral("/NoDesktop");
    // Points the desktop at a folder that does not exist.
    f.language().setDesktopLocator([missing] { return missing; });
    f.openLanguage();
    choose(f.in<RadioGroup>(f.language(), "Language")->button(1));
    QTest::mouseClick(f.in<GlassButton>(f.language(), "OK"), Qt::LeftButton);
    // The language is stored even though the manual cannot be copied.
    QCOMPARE(f.env.get(Setting::Language.path), QByteArray("\x01\0\0\0", 4));
    // Message 9401, in language 0, names the missing folder.
    QCOMPARE(f.env.dialogs.infos, QStringList{Catalogue::instance().text(9401, 0).arg(missing)});
    QCOMPARE(f.terminations, 0);
}

void TestAppearanceLanguageWindows::cancelChangesNothing()
{
    LookFixture f;
    f.restart();
    f.openLanguage();
    choose(f.in<RadioGroup>(f.language(), "Language")->button(2));
    // Closing with X keeps nothing chosen in the window.
    QTest::mouseClick(f.in<GlassButton>(f.language(), "X"), Qt::LeftButton);
    QVERIFY(!f.language().isVisible());
    QVERIFY(!f.env.files().exists(Setting::Language.path));
    QVERIFY(f.desktopFiles().isEmpty());
    QCOMPARE(f.terminations, 0);
}

void TestAppearanceLanguageWindows::languageWithoutRestartAppliesAtTheNextStart()
{
    LookFixture f;
    f.restart();
    f.openLanguage();
    choose(f.in<RadioGroup>(f.language(), "Language")->button(2));
    // Answers the restart question with no.
    f.env.dialogs.answers << false;
    QTest::mouseClick(f.in<GlassButton>(f.language(), "OK"), Qt::LeftButton);
    QCOMPARE(f.env.get(Setting::Language.path), QByteArray("\x02\0\0\0", 4));
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    QVERIFY(!f.language().isVisible());
    QCOMPARE(f.terminations, 0);
    // The program goes on in its language until it starts again.
    QCOMPARE(f.look.language, 0);
    f.restart();
    QCOMPARE(f.look.language, 2);
}

// No language chosen yet: the windows speak the system's, as the command line does, and choose nothing.
void TestAppearanceLanguageWindows::firstStartSpeaksTheSystemsLanguage_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<int>("language");
    // Any region of a language picks it; a language without its own item falls back to English, 1.
    QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << 0;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 1;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Switzerland) << 2;
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << 3;
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << 4;
    QTest::newRow("French: English") << QLocale(QLocale::French, QLocale::France) << 1;
}

void TestAppearanceLanguageWindows::firstStartSpeaksTheSystemsLanguage()
{
    QFETCH(QLocale, system);
    QFETCH(int, language);
    WindowsFixture f;
    // No language file exists, so start takes the system locale.
    f.look.system = system;
    f.start();
    QCOMPARE(f.look.language, language);
    QCOMPARE(f.control<GlassButton>("Adresar")->text(), Catalogue::instance().text(203, language));
    QCOMPARE(f.windows().settingsWindow().windowTitle(), Catalogue::instance().text(Msg::SettingTitle, language, CatalogueWindow::Settings));
    // The language is shown but never written to a file.
    QVERIFY(!f.env.files().exists(Setting::Language.path));
}

QTEST_MAIN(TestAppearanceLanguageWindows)
#include "tst_appearancelanguagewindows.moc"
