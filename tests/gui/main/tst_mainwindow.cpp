// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowsFixture.h"
#include "ui/settings/DataLocationWindow.h"
#include "core/text/Catalogue.h"
#include "core/files/CodePage.h"
#include "core/text/LocaleFormat.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/LanguageWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace orvex;
using namespace orvex::test;

namespace {

// The standard title is the name and version, padded with 106 spaces, then the web address. The
// variant and own-name looks drop the padding and the address.
const QString StandardTitle = QStringLiteral("Orvex Scan 1.20.04") + QString(106, QLatin1Char(' '))
    + QStringLiteral("www.orvex-scan.eu");

QByteArray int32(qint32 value)
{
    // The four bytes are copied in host order. The stored language and settings files expect this
    // four-byte value.
    return QByteArray(reinterpret_cast<const char *>(&value), 4); // little-endian host
}

QString czech(int index)
{
    return Catalogue::instance().text(index, 0);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsOnEmptyDriveRootWithDefaults();
    void windowLook_data();
    void windowLook();
    void appearanceColours();
    void language_data();
    void language();
    void fontSizes_data();
    void fontSizes();
    void smallerWindowsScaleTheDesign();
    void damagedLanguageFileIsReportedOnce();
    void damagedSettingsFileIsReportedInTheLanguage_data();
    void damagedSettingsFileIsReportedInTheLanguage();
    void settingsReadEarlyAreReportedInTheLanguage_data();
    void settingsReadEarlyAreReportedInTheLanguage();
    void electrodeMethodShowsReminder();
    void startupClearsStaleMarkersAndKeepsRegister();
    void runMarkerQuestion_data();
    void runMarkerQuestion();
    void runMarkerIsWrittenOnceTheWindowIsShown();
    void quit_data();
    void quit();
    void closeEndsProgramWithoutQuestion();
    void reopenLastClient_data();
    void reopenLastClient();
    void unwritableHandOverIsReportedAndStartupGoesOn();
    void settingsRefreshAppliesStoredValues();
    void startUpWaitsWithTheWindowShown();
    void sliderShowsPosition_data();
    void sliderShowsPosition();
    void secondaryWindowsBelongToTheMainWindow();
    void resize_data();
    void resize();
};

void TestMainWindow::startsOnEmptyDriveRootWithDefaults()
{
    WindowsFixture f;
    f.start();
    MainWindow &w = f.main();

    QCOMPARE(w.windowTitle(), StandardTitle);
    // 233, 233, 233 is the design's window colour, kept when no flag or appearance file changes
    // it.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(233, 233, 233));
    QCOMPARE(f.control<GlassButton>("Otevrit")->text(), QStringLiteral("          Otevřít"));
    QCOMPARE(f.control<GlassButton>("BtDelete")->text(), QStringLiteral("      Smazat"));
    QCOMPARE(f.control<GlassButton>("EditN")->text(), QStringLiteral("      Upravit"));
    QCOMPARE(f.control<QLabel>("PersonL")->text(), QStringLiteral("Jméno a příjmení:"));
    QCOMPARE(f.control<QLabel>("Citlivos_popis")->text(), QStringLiteral("Citlivost:"));
    QCOMPARE(f.control<QLineEdit>("CelkovytimeCapt")->text(), QStringLiteral("Celkový čas:"));
    // The built-in pictures fill their places.
    QCOMPARE(f.control<QLabel>("Image1")->pixmap().size(), LogoPictureSize);
    QCOMPARE(f.control<QLabel>("Image2")->pixmap().size(), WavePictureSize);

    // With no Limit file, the limit is 80 %, both in the edit and in the client's display limit.
    QCOMPARE(f.control<QLineEdit>("Limitime")->text(), QStringLiteral("80 %"));
    QCOMPARE(f.client.displayLimit(), 80);
    QCOMPARE(f.control<QScrollBar>("nastav_citlivost")->value(), 50);
    QCOMPARE(f.control<QLabel>("citlivost_ukazatel")->text(), QStringLiteral("50"));
    QCOMPARE(f.control<QScrollBar>("pricist")->value(), 0);
    QCOMPARE(f.control<QScrollBar>("PlusRife")->value(), 0);
    QCOMPARE(f.control<RadioGroup>("detail_samost3")->itemIndex(), 0);
    QCOMPARE(f.look.language, 0);
    QCOMPARE(f.look.buttonPointSize, 8);
    QCOMPARE(f.look.textPointSize, 8);
    QCOMPARE(f.look.defaultMinutes, 5);
    QCOMPARE(f.client.registerDirectory(), QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\"));
    QVERIFY(f.client.recordPath().isEmpty());
    QCOMPARE(f.control<QLineEdit>("Datum_aktual")->text(), LocaleFormat::shortDate(QDate(2026, 3, 10)));

    // A first start on an empty drive root creates the data directories and an empty
    // FreshScanRegister. It also writes the run marker once the window is up.
    for (const QString &dir : {Dirs::Data, Dirs::ClientData, Dirs::TextScratch, Dirs::Therapy, Dirs::DefaultRegister})
        QVERIFY2(f.env.files().isDir(dir), qPrintable(dir));
    QCOMPARE(f.env.files().size(Setting::FreshScanRegister.path), 0);
    QVERIFY(f.env.files().exists(Setting::RunMarker.path));

    // No client yet: only the client commands and the settings are usable.
    for (const char *name : {"Tlacitko", "ExportTl", "GrafEdit", "FQToolopen"})
        QVERIFY2(!f.control<GlassButton>(name)->isEnabled(), name);
    QVERIFY(f.control<GlassButton>("Adresar")->isEnabled());
    QVERIFY(!f.control<QCheckBox>("UlozenoOK")->isChecked());
    QVERIFY(!f.control<QCheckBox>("UlozenoOK")->isEnabled());
    QVERIFY(!f.control<QTimer>("TimerOkna")->isActive());
    QVERIFY(!f.control<QTimer>("TimerOdlozZapsat")->isActive());
    QVERIFY(!w.isStarting());
    QVERIFY(!f.client.openedWithOpen());
    QVERIFY(f.env.dialogs.infos.isEmpty());
    QVERIFY(f.env.dialogs.questions.isEmpty());

    // Only the main window is shown; the others exist with their captions.
    QVERIFY(w.isVisible());
    // The secondary windows already exist at start-up with their captions in the window's
    // language, but none is shown.
    const QList<QWidget *> hidden = {&f.windows().recordWindow(), &f.windows().settingsWindow(),
                                     &f.windows().languageWindow(), &f.windows().appearanceWindow(),
                                     &f.windows().analysisWindow()};
    for (QWidget *other : hidden)
        QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    QCOMPARE(f.windows().recordWindow().windowTitle(), QStringLiteral("Nový / Upravit"));
    QCOMPARE(f.windows().settingsWindow().windowTitle(), QStringLiteral("Nastavení"));
}

void TestMainWindow::windowLook_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("appearance"); // lines of the appearance file; none: no file
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("colour");

    const QString variant = Setting::Variant.path;
    const QString dark = Setting::DarkColor.path;
    const QColor light(233, 233, 233), teal(0, 128, 128), grey(128, 128, 128);
    QTest::newRow("standard") << QStringList() << QStringList() << StandardTitle << light;
    // The variant shortens the title and turns the window teal. The dark flag wins over the
    // variant's colour but not over its title.
    QTest::newRow("variant") << QStringList{variant} << QStringList() << QStringLiteral("Orvex Scan 1.20.04") << teal;
    QTest::newRow("dark") << QStringList{dark} << QStringList() << StandardTitle << grey;
    QTest::newRow("variant dark") << QStringList{variant, dark} << QStringList() << QStringLiteral("Orvex Scan 1.20.04")
                                  << grey;
    QTest::newRow("own name") << QStringList() << QStringList{QStringLiteral("Test"), {}, {}, QStringLiteral("0")}
                              << QStringLiteral("Orvex Test") << light;
    // Colour code 14 in the appearance file sets 255, 255, 0, even over the variant's teal.
    QTest::newRow("own colour over variant")
        << QStringList{variant} << QStringList{{}, {}, {}, QStringLiteral("14")}
        << QStringLiteral("Orvex Scan 1.20.04") << QColor(255, 255, 0);
}

void TestMainWindow::windowLook()
{
    QFETCH(QStringList, flags);
    QFETCH(QStringList, appearance);
    QFETCH(QString, title);
    QFETCH(QColor, colour);

    WindowsFixture f;
    for (const QString &flag : flags)
        f.env.putFlag(flag);
    if (!appearance.isEmpty())
        f.env.putLines(Setting::Appearance.path, appearance);
    f.start();

    QCOMPARE(f.main().windowTitle(), title);
    QCOMPARE(f.main().palette().color(QPalette::Window), colour);
    QCOMPARE(f.control<ColorPanel>("PnaelJm")->color(), colour); // panels take the window colour
}

void TestMainWindow::appearanceColours()
{
    WindowsFixture f;
    const QString logo = QStringLiteral("C:\\Logo\\own.png");
    QVERIFY(f.env.files().makeDir(QStringLiteral("C:\\Logo")).ok());
    QVERIFY(QImage(7, 5, QImage::Format_RGB32).save(f.env.files().nativePath(logo)));
    // Window colour "0" keeps the design colour; then green-grey lists, green output, red glow.
    f.env.putLines(Setting::Appearance.path, {QStringLiteral("Name"), QStringLiteral("Heading"), logo,
                                              QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("13"),
                                              QStringLiteral("15")});
    f.start();

    QCOMPARE(f.control<QLabel>("Image1")->pixmap().size(), QSize(7, 5));

    // From the appearance file, codes 9, 13 and 15 give these three colours: the band lists' base,
    // the output fields' base and the Scan and Adresar glow, and the other buttons' glow.
    const QColor bands(192, 220, 192), output(0, 255, 0), buttons(255, 0, 0);
    QCOMPARE(f.main().palette().color(QPalette::Window), QColor(233, 233, 233));
    for (const char *name : {"Frequency", "Frequency1", "Frequency2", "Frequency3", "Limitime", "Cas_celk",
                             "Cas_celk1", "Cas_celk2", "Cas_celk3"})
        QVERIFY2(f.control(name)->palette().color(QPalette::Base) == bands, name);
    for (const char *name : {"FrequencyOUT", "PocetNalezuOut", "Celkovytime", "CelkovytimeCapt", "Edit3", "Edit4"})
        QVERIFY2(f.control(name)->palette().color(QPalette::Base) == output, name);
    for (const char *name : {"Tlacitko", "Adresar"})
        QVERIFY2(f.control<GlassButton>(name)->glowColor() == output, name);
    for (const char *name : {"Otevrit", "Novy", "EditN", "BtDelete", "Konec", "FQToolopen", "FrequGENER", "ExportTl"})
        QVERIFY2(f.control<GlassButton>(name)->glowColor() == buttons, name);
    QCOMPARE(f.look.appearance.heading, QStringLiteral("Heading"));
    // The stored window colour stays 0, so the window keeps 233, 233, 233.
    QCOMPARE(f.look.appearance.windowColour, 0u);
}

void TestMainWindow::language_data()
{
    QTest::addColumn<qint32>("language");
    QTest::addColumn<int>("shownLanguage");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("create");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("person");

    QTest::newRow("English") << 1 << 1 << QStringLiteral("          Open") << QStringLiteral("            New")
                             << QStringLiteral("      Edit") << QStringLiteral("      Delete")
                             << QStringLiteral("Name and surname:");
    QTest::newRow("Swedish") << 3 << 3 << QStringLiteral("          Öppna") << QStringLiteral(" Ny klient")
                             << QStringLiteral("      Redigera") << QStringLiteral("      Radera")
                             << QStringLiteral("För- och efternamn:");
    // A language file that names no language is no choice: the system's language (Czech here) is shown,
    // not a window of unreadable placeholders.
    QTest::newRow("unknown") << 7 << 0 << QStringLiteral("          Otevřít") << QStringLiteral("          Nový")
                             << QStringLiteral("      Upravit") << QStringLiteral("      Smazat")
                             << QStringLiteral("Jméno a příjmení:");
}

void TestMainWindow::language()
{
    QFETCH(qint32, language);
    QFETCH(int, shownLanguage);
    QFETCH(QString, open);
    QFETCH(QString, create);
    QFETCH(QString, edit);
    QFETCH(QString, remove);
    QFETCH(QString, person);

    WindowsFixture f;
    // The language file holds one four-byte number, the index of the catalogue language to show.
    f.env.put(Setting::Language.path, int32(language));
    f.start();

    QCOMPARE(f.look.language, shownLanguage);
    QCOMPARE(f.control<GlassButton>("Otevrit")->text(), open);
    QCOMPARE(f.control<GlassButton>("Novy")->text(), create);
    QCOMPARE(f.control<GlassButton>("EditN")->text(), edit);
    QCOMPARE(f.control<GlassButton>("BtDelete")->text(), remove);
    QCOMPARE(f.control<QLabel>("PersonL")->text(), person);
}

void TestMainWindow::fontSizes_data()
{
    QTest::addColumn<int>("stored"); // -1: no font-size file
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("lists");

    // -1 leaves the font-size file out. Commands follow the stored size, texts stop at 10, and
    // lists move from 8 to 10 at 12. With smaller windows, 14 gives 10, 8 and 8.
    QTest::newRow("default") << -1 << false << 8 << 8 << 8;
    QTest::newRow("11") << 11 << false << 11 << 10 << 8;
    QTest::newRow("12") << 12 << false << 12 << 10 << 10;
    QTest::newRow("14") << 14 << false << 14 << 10 << 10;
    QTest::newRow("14 smaller windows") << 14 << true << 10 << 8 << 8;
    QTest::newRow("default smaller windows") << -1 << true << 8 << 8 << 8;
}

void TestMainWindow::fontSizes()
{
    QFETCH(int, stored);
    QFETCH(bool, smaller);
    QFETCH(int, commands);
    QFETCH(int, texts);
    QFETCH(int, lists);

    WindowsFixture f;
    if (stored >= 0)
        f.env.put(Setting::FontScale.path, QByteArray(1, char(stored)));
    if (smaller)
        f.env.putFlag(Setting::SmallerWindows.path);
    f.start();

    QCOMPARE(f.look.buttonPointSize, commands);
    QCOMPARE(f.look.textPointSize, texts);
    for (const char *name : {"Otevrit", "Tlacitko", "Citlivos_popis"})
        QVERIFY2(f.control(name)->font().pointSize() == commands, name);
    for (const char *name : {"Jmeno", "PersonL", "Limitime", "PocetNalezuOut", "CelkovytimeCapt"})
        QVERIFY2(f.control(name)->font().pointSize() == texts, name);
    for (const char *name : {"Frequency", "FrequencyOUT"})
        QVERIFY2(f.control(name)->font().pointSize() == lists, name);
}

void TestMainWindow::smallerWindowsScaleTheDesign()
{
    WindowsFixture f;
    f.env.putFlag(Setting::SmallerWindows.path);
    f.start();

    // 1232 x 638 at 75/96, the result panel still on the right edge.
    QCOMPARE(f.main().size(), QSize(963, 498));
    const QWidget *results = f.control("PanelFq");
    QCOMPARE(results->width(), 591);
    // The result panel's right edge is the window's last pixel column, width − 1.
    QCOMPARE(results->geometry().right(), f.main().width() - 1);
    QCOMPARE(f.control("Otevrit")->geometry(), QRect(5, 6, 125, 35));
}

void TestMainWindow::damagedLanguageFileIsReportedOnce()
{
    WindowsFixture f;
    // Two bytes where four are expected. The language falls back to 0, and the damage is reported
    // in a single message.
    f.env.put(Setting::Language.path, QByteArray(2, '\1'));
    f.start();

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos.first().contains(QStringLiteral("dLangv.dat")));
    QCOMPARE(f.look.language, 0);
    QCOMPARE(f.control<GlassButton>("Otevrit")->text(), QStringLiteral("          Otevřít"));
    // A damaged language file does not stop start-up: the run marker is written and the starting
    // state ends.
    QVERIFY(f.env.files().exists(Setting::RunMarker.path)); // start-up went on to the end
    QVERIFY(!f.main().isStarting());
}

void TestMainWindow::damagedSettingsFileIsReportedInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    const QString file = Setting::DefaultMinutes.path;
    QTest::newRow("cs") << 0
                        << u"Soubor nastavení %1 je poškozen (0 B / 1 B). Použije se výchozí hodnota."_qs.arg(file);
    QTest::newRow("en") << 1 << u"The settings file %1 is damaged (0 B / 1 B). The default is used."_qs.arg(file);
    QTest::newRow("de")
        << 2 << u"Die Einstellungsdatei %1 ist beschädigt (0 B / 1 B). Der Standardwert wird verwendet."_qs.arg(file);
}

void TestMainWindow::damagedSettingsFileIsReportedInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, message);
    WindowsFixture f;
    // The language index goes in the first of the four bytes, as on a little-endian host.
    QByteArray languageFile(4, '\0');
    languageFile[0] = char(language);
    f.env.put(Setting::Language.path, languageFile);
    // An empty file, 0 bytes where 1 is expected, makes the default be used. Because it is read
    // after the language, the message is in the chosen language.
    f.env.put(Setting::DefaultMinutes.path, QByteArray()); // read after the language
    f.start();

    QCOMPARE(f.env.dialogs.infos, QStringList{message});
    QCOMPARE(f.look.defaultMinutes, Setting::DefaultMinutes.defaultValue);
    // The report comes from the main window's own message alone; the problem log records nothing.
    QVERIFY(f.env.problems.errors.isEmpty()); // the main window told it, nobody else
}

void TestMainWindow::settingsReadEarlyAreReportedInTheLanguage_data()
{
    QTest::addColumn<QString>("file");
    // The settings the start-up applies before anything else that shows text.
    for (const SettingFile *file : {&Setting::Limit, &Setting::Sensitivity, &Setting::BatchLayout,
                                    &Setting::PlusMinutes, &Setting::ExportMinutes})
        QTest::newRow(qPrintable(file->path.section(QLatin1Char('\\'), -1))) << file->path;
}

void TestMainWindow::settingsReadEarlyAreReportedInTheLanguage()
{
    QFETCH(QString, file);
    WindowsFixture f;
    f.env.put(Setting::Language.path, int32(1)); // English
    f.env.put(file, QByteArray());
    f.start();

    QCOMPARE(f.env.dialogs.infos,
             QStringList{u"The settings file %1 is damaged (0 B / 1 B). The default is used."_qs.arg(file)});
}

void TestMainWindow::electrodeMethodShowsReminder()
{
    WindowsFixture f;
    f.env.putFlag(Setting::Electrodes.path);
    f.start();

    // An Electrodes flag makes start-up show reminder 426 as its one message.
    QCOMPARE(f.env.dialogs.infos, QStringList{czech(426)});
}

void TestMainWindow::startupClearsStaleMarkersAndKeepsRegister()
{
    WindowsFixture f;
    for (const SettingFile *file : {&Setting::Animal, &Setting::LastExportOld, &Setting::LikeLast})
        f.env.putFlag(file->path);
    // A non-empty FreshScanRegister is kept byte for byte, while the three stale markers are
    // removed.
    f.env.put(Setting::FreshScanRegister.path, QByteArray(96, 'x'));
    f.start();

    for (const SettingFile *file : {&Setting::Animal, &Setting::LastExportOld, &Setting::LikeLast})
        QVERIFY2(!f.env.files().exists(file->path), qPrintable(file->path));
    // With the Animal marker gone, the caption is the person caption, index 29.
    QCOMPARE(f.control<QLabel>("PersonL")->text(), czech(29));
    QCOMPARE(f.env.files().size(Setting::FreshScanRegister.path), 96);
}

void TestMainWindow::runMarkerQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("terminations");

    QTest::newRow("yes continues") << true << 0;
    QTest::newRow("no ends the program") << false << 1;
}

void TestMainWindow::runMarkerQuestion()
{
    QFETCH(bool, answer);
    QFETCH(int, terminations);

    WindowsFixture f;
    // A run marker left from an earlier run makes start-up arm TimerOkna for 6000 ms instead of
    // asking during start-up.
    f.env.putFlag(Setting::RunMarker.path);
    f.env.dialogs.answers.enqueue(answer);
    f.start();

    QTimer *timer = f.control<QTimer>("TimerOkna");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 6000);
    QVERIFY(f.env.dialogs.questions.isEmpty()); // asked once the window is up, not during start-up

    // Calling the timer's handler directly stands in for the timeout. The one question is asked,
    // the timer stops, and a No ends the program once.
    f.main().askRunMarkerQuestion();
    QCOMPARE(f.env.dialogs.questions, QStringList{czech(100)});
    QCOMPARE(f.terminations, terminations);
    QVERIFY(!timer->isActive());
    // The marker stays after either answer.
    QVERIFY(f.env.files().exists(Setting::RunMarker.path));
}

// The marker's write waits for the disk, so the window does not wait for it.
void TestMainWindow::runMarkerIsWrittenOnceTheWindowIsShown()
{
    // ShowWatch records whether the run marker existed at the moment a MainWindow got its Show
    // event. Returning false lets every event through unchanged.
    class ShowWatch : public QObject
    {
    public:
        explicit ShowWatch(const FileStore &files) : m_files(files) {}
        std::optional<bool> markerAtShow;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<MainWindow *>(watched))
                markerAtShow = m_files.exists(Setting::RunMarker.path);
            return false;
        }

    private:
        const FileStore &m_files;
    };

    WindowsFixture f;
    ShowWatch watch(f.env.files());
    // The filter is installed on the application, so it sees the Show event of the window that
    // start() creates. It is removed before the watch goes out of scope.
    qApp->installEventFilter(&watch);
    f.start();
    qApp->removeEventFilter(&watch);

    QVERIFY(watch.markerAtShow.has_value()); // the main window was shown
    // At show time the marker is not there yet, but it exists once start() has returned.
    QVERIFY(!*watch.markerAtShow);
    QVERIFY(f.env.files().exists(Setting::RunMarker.path));
}

void TestMainWindow::quit_data()
{
    QTest::addColumn<bool>("answer");

    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestMainWindow::quit()
{
    QFETCH(bool, answer);

    WindowsFixture f;
    f.start();
    f.env.dialogs.answers.enqueue(answer);
    // The queued answer decides the quit. Yes removes the run marker and ends the program once; No
    // keeps both.
    f.main().quit();

    QCOMPARE(f.env.dialogs.questions, QStringList{czech(101)});
    QCOMPARE(f.env.files().exists(Setting::RunMarker.path), !answer);
    QCOMPARE(f.terminations, answer ? 1 : 0);
}

void TestMainWindow::closeEndsProgramWithoutQuestion()
{
    WindowsFixture f;
    f.start();
    // A visible record window does not make close() ask anything or keep the program alive.
    f.windows().recordWindow().show(); // another window open does not keep the program running
    f.main().close();

    QVERIFY(!f.env.files().exists(Setting::RunMarker.path));
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QCOMPARE(f.terminations, 1);
}

void TestMainWindow::reopenLastClient_data()
{
    QTest::addColumn<bool>("openLast");
    QTest::addColumn<QStringList>("lastClient"); // lines of AdresaAkt.txt; none: no file
    QTest::addColumn<bool>("reopens");

    // A reopen needs the OpenLast flag and a non-empty first line in the CurrentRecord file.
    const QStringList record{QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Novák Jan.txt")};
    QTest::newRow("reopen") << true << record << true;
    QTest::newRow("reopen without a last client") << true << QStringList() << false;
    QTest::newRow("reopen of an empty line") << true << QStringList{QString()} << false;
    QTest::newRow("no reopen") << false << record << false;
}

void TestMainWindow::reopenLastClient()
{
    QFETCH(bool, openLast);
    QFETCH(QStringList, lastClient);
    QFETCH(bool, reopens);

    WindowsFixture f;
    if (openLast)
        f.env.putFlag(Setting::OpenLast.path);
    if (!lastClient.isEmpty())
        f.env.putLines(Setting::CurrentRecord.path, lastClient);
    f.start();

    const QString record = reopens ? lastClient.first() : QString();
    QCOMPARE(f.control<QTimer>("TimerOdlozZapsat")->isActive(), reopens);
    // The interval is 2000 ms in every case; only whether the timer runs changes.
    QCOMPARE(f.control<QTimer>("TimerOdlozZapsat")->interval(), 2000);
    QCOMPARE(f.client.recordPath(), record);
    // When no reopen happens, the CurrentRecord file is removed even if it held a record. This
    // holds for the row with OpenLast off.
    QCOMPARE(f.env.files().exists(Setting::CurrentRecord.path), reopens);
    // A reopen hands the record to the companion programs at start-up, code-page encoded.
    // Otherwise the shared file holds nothing.
    QCOMPARE(f.env.get(Setting::CurrentRecordShared.path),
             reopens ? CodePage::encodeLines({record}) : QByteArray());
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestMainWindow::unwritableHandOverIsReportedAndStartupGoesOn()
{
    WindowsFixture f;
    f.env.putFlag(Setting::OpenLast.path);
    f.env.putLines(Setting::CurrentRecord.path, {QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\a.txt")});
    // A directory made at the shared file's path makes writing it fail.
    QDir().mkpath(f.env.files().nativePath(Setting::CurrentRecordShared.path)); // a directory in its way
    f.start();

    // The failure is one message naming the shared file. The reopen is not scheduled, and start-up
    // still ends.
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos.first().contains(QStringLiteral("AdresaAktRIR.txt")));
    QVERIFY(!f.control<QTimer>("TimerOdlozZapsat")->isActive());
    QVERIFY(f.client.recordPath().isEmpty());
    QVERIFY(!f.main().isStarting());
}

void TestMainWindow::settingsRefreshAppliesStoredValues()
{
    WindowsFixture f;
    // Stored values outside a control's range are clamped. Sensitivity 5 shows as the scroll bar's
    // lowest value, 10, and batch layout 9 selects the last item, index 2.
    f.env.put(Setting::Sensitivity.path, QByteArray(1, 5));   // below the scroll bar's 10
    f.env.put(Setting::BatchLayout.path, QByteArray(1, 9));   // beyond the last item
    f.env.put(Setting::PlusMinutes.path, QByteArray(1, 7));
    f.env.put(Setting::ExportMinutes.path, QByteArray(1, 3));
    f.env.put(Setting::Limit.path, QByteArray(1, 55));
    // The stored register directory is used as written, trailing blank included.
    f.env.putLines(Setting::RegisterDir.path, {QStringLiteral("D:\\Klienti\\ ")});
    f.start();

    QCOMPARE(f.control<QScrollBar>("nastav_citlivost")->value(), 10);
    QCOMPARE(f.control<QLabel>("citlivost_ukazatel")->text(), QStringLiteral("10"));
    QCOMPARE(f.control<RadioGroup>("detail_samost3")->itemIndex(), 2);
    QCOMPARE(f.control<QLabel>("Kolikmin")->text(), QStringLiteral("7"));
    QCOMPARE(f.control<QLabel>("PlusRifeStav")->text(), QStringLiteral("3"));
    QCOMPARE(f.control<QLineEdit>("Limitime")->text(), QStringLiteral("55 %"));
    QCOMPARE(f.client.registerDirectory(), QStringLiteral("D:\\Klienti\\ ")); // the blank is kept

    // With the Limit file gone, applySettings() falls back to 80 %. It does so with exactly one
    // short wait.
    QVERIFY(f.env.files().erase(Setting::Limit.path).ok());
    const int waitsBefore = f.env.waits.shortWaits;
    f.main().applySettings();
    QCOMPARE(f.control<QLineEdit>("Limitime")->text(), QStringLiteral("80 %"));
    QCOMPARE(f.client.displayLimit(), 80);
    QCOMPARE(f.env.waits.shortWaits, waitsBefore + 1);
}

// The start-up's settings refresh only reads: its short wait comes once the prepared window is
// shown, so that the window appears that much sooner, and ready for use.
void TestMainWindow::startUpWaitsWithTheWindowShown()
{
    WindowsFixture f;
    // The empty FreshScanRegister keeps the first start's wait out, so the only wait is the
    // settings refresh.
    f.env.put(Setting::FreshScanRegister.path, QByteArray()); // no first start's wait before it
    const MainWindow *shownWindow = nullptr;
    bool busy = false;
    // The callback runs inside the next wait. It records a visible MainWindow that has finished
    // starting, and whether the busy indicator is on at that moment.
    f.env.waits.duringNextWait([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (const auto *main = qobject_cast<MainWindow *>(window); main && main->isVisible() && !main->isStarting())
                shownWindow = main;
        busy = f.env.context().busy().isBusy();
    });
    f.start();

    QCOMPARE(shownWindow, &f.main());
    QVERIFY(!busy);
    // Start-up waits only once, and only after the window is visible and no longer busy.
    QCOMPARE(f.env.waits.shortWaits, 1);
}

void TestMainWindow::sliderShowsPosition_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("position");

    // Each scroll bar has a label that shows its position as a plain number right after
    // setValue().
    QTest::newRow("sensitivity") << "nastav_citlivost" << "citlivost_ukazatel" << 77;
    QTest::newRow("plus minutes") << "pricist" << "Kolikmin" << 4;
    QTest::newRow("export minutes") << "PlusRife" << "PlusRifeStav" << 10;
}

void TestMainWindow::sliderShowsPosition()
{
    QFETCH(QString, bar);
    QFETCH(QString, label);
    QFETCH(int, position);

    WindowsFixture f;
    f.start();
    f.control<QScrollBar>(qPrintable(bar))->setValue(position);
    QCOMPARE(f.control<QLabel>(qPrintable(label))->text(), QString::number(position));
}

void TestMainWindow::secondaryWindowsBelongToTheMainWindow()
{
    WindowsFixture f;
    f.start();
    ProgramWindows &w = f.windows();
    for (QWidget *window : std::initializer_list<QWidget *>{&w.recordWindow(), &w.settingsWindow(), &w.languageWindow(),
                                                            &w.appearanceWindow(), &w.analysisWindow(),
                                                            &w.dataLocationWindow()}) {
        // Each secondary window has the main window as its parent, yet is a top-level window of
        // its own and hidden at start.
        QCOMPARE(window->parentWidget(), &f.main());
        QVERIFY(window->isWindow());
        QVERIFY(!window->isVisible());
    }
    f.main().newClient();
    QVERIFY(w.recordWindow().isVisible());
    // New shows the record window at its design size of 413 × 459.
    QCOMPARE(w.recordWindow().size(), QSize(413, 459));
}

void TestMainWindow::resize_data()
{
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<QSize>("client"); // the client area; the rules add the design frame of 16 x 39
    QTest::addColumn<int>("bottomTop"); // wavePanel
    QTest::addColumn<int>("scanTop");   // scanPanel and exportPanel
    QTest::addColumn<int>("sensitivityTop");
    QTest::addColumn<int>("pictureTop"); // logoPanel and todayEdit
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("middleLeft");

    // The lists end 6 pixels above the bottom of the client area, whatever frame the desktop adds.
    QTest::newRow("design size") << false << QSize(1232, 638) << 602 << 464 << 372 << 290 << 576 << 174;
    QTest::newRow("larger") << false << QSize(1400, 900) << 864 << 726 << 542 << 460 << 838 << 198;
    // The sensitivity and picture panels move by 0.65 of the height change, rounded. +24 × 0.65 =
    // 15.6 moves them 16, while +262 × 0.65 = 170.3 moves them 170.
    QTest::newRow("0.65 H rounds up") << false << QSize(1284, 662) << 626 << 488 << 388 << 306 << 600 << 182;
    // Smaller windows keep the scaled vertical layout; only the middle panels follow the width.
    QTest::newRow("smaller windows") << true << QSize(1284, 662) << 440 << 332 << 271 << 207 << 419 << 182;
    QTest::newRow("smaller windows narrow") << true << QSize(984, 561) << 440 << 332 << 271 << 207 << 419 << 140;
}

void TestMainWindow::resize()
{
    QFETCH(bool, smaller);
    QFETCH(QSize, client);
    QFETCH(int, bottomTop);
    QFETCH(int, scanTop);
    QFETCH(int, sensitivityTop);
    QFETCH(int, pictureTop);
    QFETCH(int, listHeight);
    QFETCH(int, middleLeft);

    WindowsFixture f;
    if (smaller)
        f.env.putFlag(Setting::SmallerWindows.path);
    f.start();
    MainWindow &w = f.main();
    w.resize(client);
    // processEvents() lets the resize be delivered, so the layout has run before the positions are
    // read.
    QCoreApplication::processEvents();

    QCOMPARE(f.control("Panel6")->y(), bottomTop);
    QCOMPARE(f.control("PanelDole")->y(), scanTop);
    QCOMPARE(f.control("Panel3")->y(), scanTop);
    QCOMPARE(f.control("PanelCitliv")->y(), sensitivityTop);
    QCOMPARE(f.control("PanelPicture")->y(), pictureTop);
    QCOMPARE(f.control("Datum_aktual")->y(), pictureTop);
    for (const char *name : {"Frequency", "Frequency1", "Frequency2", "Frequency3", "FrequencyOUT"})
        QVERIFY2(f.control(name)->height() == listHeight, name);
    for (const char *name : {"PnaelJm", "PanelDole", "PanelPicture"})
        QVERIFY2(f.control(name)->x() == middleLeft, name);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
