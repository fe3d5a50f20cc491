// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/clients/ClientRecordFile.h"
#include "core/results/ResultsFile.h"
#include "core/text/Catalogue.h"
#include "core/text/LocaleFormat.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace orvex;
using namespace orvex::test;

namespace {

// Exercises the settings window over a scripted drive root. Each SettingsFixture starts the
// program with a data directory and three folders a user may pick. It opens the window with the
// main window's Adresar button and reads the setting files that Uloz writes. Values are seeded as
// single bytes, 32-bit integers or CRLF-ended lines, the forms the window reads back. Answers to
// questions are queued before save(), and questions, infos and opened documents are read from
// env.dialogs. Later tests follow saved values into the main window, the client and the next
// start.
constexpr int Czech = 0;
constexpr int English = 1;

QString text(int index, int language = Czech)
{
    // Catalogue texts are taken from the Settings window's part of the catalogue, in Czech unless
    // a language is given.
    return Catalogue::instance().text(index, language, CatalogueWindow::Settings);
}

QByteArray byte(int value)
{
    // A one-byte setting value, the form the scroll bar settings are stored in.
    return QByteArray(1, char(value));
}

QByteArray int32(qint32 value)
{
    // Copies the integer's four bytes in host order, the form the language setting is read in.
    return QByteArray(reinterpret_cast<const char *>(&value), 4); // little-endian host
}

// The option check boxes and the flag file each one stands for.
struct Switch
{
    const char *box;
    // Refers to a static Setting constant, which outlives every test.
    const SettingFile &file;
    bool inverted = false; // the file is present while the box is clear
};
// One row per option check box; eachSwitchHasItsOwnFile makes one data row per entry. MtdVsbl is
// the only inverted one.
const Switch Switches[] = {
    {"PrgDrellix", Setting::ExportDrellix},    {"PrgZentar", Setting::ExportZentar},
    {"PosF", Setting::SAfterDate},             {"PosF2", Setting::SAtEnd},
    {"OutputSet", Setting::SortOutputs},       {"OpenLast", Setting::OpenLast},
    {"ProtokolSUMA", Setting::ProtocolSummary}, {"BezDiakrit", Setting::AsciiNames},
    {"ScaleWindows", Setting::SmallerWindows}, {"SlowPC", Setting::SlowPc},
    {"DarkColor", Setting::DarkColor},         {"YearFirs", Setting::YearFirst},
    {"NewVesion", Setting::NewFirmware},       {"MtdVsbl", Setting::MethodHidden, true},
};

// The program started over a drive root with the data directory; the settings window is reached
// as the user does, with the main window's "Setting".
struct SettingsFixture : WindowsFixture
{
    SettingsFixture()
    {
        // Made before any test calls start(). start() is left to each test, so it can seed files
        // first.
        require(env.files().makeDir(Dirs::Data));
        // Directories the user may choose.
        for (const char *dir : {"C:\\Export", "C:\\Old", "D:\\Register"})
            require(env.files().makeDir(QLatin1String(dir)));
    }

    SettingsWindow &window() const { return windows().settingsWindow(); }

    void open()
    {
        QTest::mouseClick(control<GlassButton>("Adresar"), Qt::LeftButton);
        // Infos shown while the window opens are dropped, so a test sees only those from its own
        // actions.
        env.dialogs.infos.clear();
    }

    template<typename T = QWidget>
    T *field(const char *name) const
    {
        T *found = window().findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The settings window has no control %s of the expected kind", name);
        return found;
    }

    // Clicks a radio item on its indicator, where the user clicks.
    void choose(const char *group, int item) const
    {
        QRadioButton *button = field<RadioGroup>(group)->button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    void save() { QTest::mouseClick(field<GlassButton>("Uloz"), Qt::LeftButton); }

    // A setting counts as stored when its file exists; switches are kept only as files that are
    // present or absent.
    bool has(const SettingFile &file) const { return env.files().exists(file.path); }

    // A client in the register, loaded as the record window's save does, then scanned an hour later.
    QByteArray scanNewClient()
    {
        registerSampleClient(env);
        // The sample record is chosen and loaded, and the clock moves on 3600 seconds. Tlacitko
        // then scans, and the result file's bytes are returned.
        client.chooseRecord(RecordPath);
        main().loadClient();
        env.clock.advanceSeconds(3600);
        QTest::mouseClick(control<GlassButton>("Tlacitko"), Qt::LeftButton);
        return env.get(ResultsPath);
    }

    // A new start of the program over the same drive root.
    void restart()
    {
        // Keeps the system locale but resets every other Look value, so values read at start, such
        // as point sizes, come fresh from the saved files.
        const QLocale system = look.system; // the computer stays the same
        look = Look();
        look.system = system;
        start();
    }
};

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void fillShowsStoredValuesInTheStoredLanguage();
    void fillAgainDiscardsUnsavedChanges();
    void windowColour_data();
    void windowColour();
    void saveAsItStandsAsksToQuit_data();
    void saveAsItStandsAsksToQuit();
    void neutralValuesDeleteTheirFiles();
    void exportDirectoryIsNormalised();
    void refusedExportDirectoryKeepsWhatWasWritten();
    void exportDirectoryForms_data();
    void exportDirectoryForms();
    void openingReadsTheStoredLimitAgain();
    void comPort_data();
    void comPort();
    void electrodes();
    void newFirmwareIsConfirmed_data();
    void newFirmwareIsConfirmed();
    void registerDirectory_data();
    void registerDirectory();
    void refusedRegisterDirectoryKeepsWindowOpen();
    void infoTexts_data();
    void infoTexts();
    void helpDocumentPerLanguage_data();
    void helpDocumentPerLanguage();
    void smallerWindowsScaleOnce();
    // What the saved settings change.
    void limitReachesTheShownLists();
    void scanAndExportValuesApplyAtOnce();
    void exportSwitchesAreWritten();
    void eachSwitchHasItsOwnFile_data();
    void eachSwitchHasItsOwnFile();
    void fontSizeAndSmallerWindowsAtNextStart();
};

void TestSettingsWindow::fillShowsStoredValuesInTheStoredLanguage()
{
    SettingsFixture f;
    // Seeded before start() so the window fills from them; language 1 puts its texts in English.
    f.env.put(Setting::Language.path, int32(English));
    f.env.put(Setting::Limit.path, byte(65));
    f.env.put(Setting::PlusMinutes.path, byte(0));
    f.env.put(Setting::Sensitivity.path, byte(70));
    f.env.put(Setting::BatchLayout.path, byte(2));
    f.env.putLines(Setting::ComPort.path, {QStringLiteral("7")});
    f.env.putLines(Setting::ExportDir.path, {QStringLiteral("C:\\Export\\")});
    f.env.putLines(Setting::RegisterDir.path, {QStringLiteral("D:\\Register\\")});
    for (const SettingFile *flag : {&Setting::ExportDrellix, &Setting::SAtEnd, &Setting::MethodHidden})
        f.env.putFlag(flag->path);
    f.start();
    f.open();

    SettingsWindow &w = f.window();
    QVERIFY(w.isVisible());
    QCOMPARE(w.language(), English);
    QCOMPARE(w.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(f.field<QLineEdit>("Edit2")->text(), QStringLiteral("Folder path:"));
    QCOMPARE(f.field<GlassButton>("InfoPC")->text(), QStringLiteral("PC settings"));
    QCOMPARE(f.field<QCheckBox>("YearFirs")->text(),
             QStringLiteral("Year first: ") + LocaleFormat::shortDate(QDate(2026, 3, 10)));
    QCOMPARE(f.field<RadioGroup>("Zpusob_mereni")->button(1)->text(), QStringLiteral("Electrodes"));
    QCOMPARE(f.field<QLineEdit>("Upgrade1")->text(), QStringLiteral("Update:"));
    QCOMPARE(f.field<GlassButton>("BtDBZ")->text(), QStringLiteral("Clients"));

    // The limit shows as the bar value and a percent label. VychoziCas and VelPism have no stored
    // file and show their defaults, 5 and 8.
    QCOMPARE(f.field<QScrollBar>("nastav_limit")->value(), 65);
    QCOMPARE(f.field<QLabel>("limit_ukazatel")->text(), QStringLiteral("65%"));
    QCOMPARE(f.field<QScrollBar>("nastav_citlivost")->value(), 70);
    QCOMPARE(f.field<QLabel>("citlivost_ukazatel1")->text(), QStringLiteral("70"));
    QCOMPARE(f.field<QScrollBar>("pricist")->value(), 0);
    QCOMPARE(f.field<QScrollBar>("VychoziCas")->value(), 5);
    QCOMPARE(f.field<QScrollBar>("VelPism")->value(), 8);
    QCOMPARE(f.field<RadioGroup>("detail_samost3")->itemIndex(), 2);
    QCOMPARE(f.field<QLineEdit>("COM_Nr")->text(), QStringLiteral("7"));
    QCOMPARE(f.field<QLineEdit>("Cesta")->text(), QStringLiteral("C:\\Export\\"));
    QCOMPARE(f.field<QLineEdit>("CestaDBZ")->text(), QStringLiteral("D:\\Register\\"));
    // The register path is filled in but stays hidden until BtDBZ is pressed.
    QVERIFY(f.field<QLineEdit>("CestaDBZ")->isHidden());
    QVERIFY(f.field<QCheckBox>("PrgDrellix")->isChecked());
    QVERIFY(!f.field<QCheckBox>("PrgZentar")->isChecked());
    QVERIFY(f.field<QCheckBox>("PosF2")->isChecked());
    // MtdVsbl is clear because MethodHidden exists, the inverted switch.
    QVERIFY(!f.field<QCheckBox>("MtdVsbl")->isChecked());
    QCOMPARE(f.field<RadioGroup>("Zpusob_mereni")->itemIndex(), 0);
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestSettingsWindow::fillAgainDiscardsUnsavedChanges()
{
    SettingsFixture f;
    f.start();
    f.open();
    f.field<QScrollBar>("nastav_limit")->setValue(30);
    f.field<QCheckBox>("DarkColor")->setChecked(true);
    // BtDBZ shows the register field. Konec then closes without saving, so Limit gets no file.
    f.field<GlassButton>("BtDBZ")->click();
    QTest::mouseClick(f.field<GlassButton>("Konec"), Qt::LeftButton);
    QVERIFY(!f.window().isVisible());
    QVERIFY(!f.has(Setting::Limit)); // nothing saved

    f.open();
    // Reopening fills again from files: limit at its default 80, DarkColor clear, register field
    // hidden.
    QCOMPARE(f.field<QScrollBar>("nastav_limit")->value(), 80);
    QVERIFY(!f.field<QCheckBox>("DarkColor")->isChecked());
    QVERIFY(f.field<QLineEdit>("CestaDBZ")->isHidden());
}

void TestSettingsWindow::windowColour_data()
{
    QTest::addColumn<bool>("variant");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("standard") << false << false << QColor(160, 160, 164);
    QTest::newRow("dark") << false << true << QColor(128, 128, 128);
    QTest::newRow("variant") << true << false << QColor(192, 192, 192);
    QTest::newRow("variant dark") << true << true << QColor(128, 128, 128);
}

void TestSettingsWindow::windowColour()
{
    QFETCH(bool, variant);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    SettingsFixture f;
    if (variant)
        f.env.putFlag(Setting::Variant.path);
    if (dark)
        f.env.putFlag(Setting::DarkColor.path);
    f.start();
    f.open();
    // The window colour comes from the Variant and DarkColor flags read at start; with DarkColor
    // set, Variant makes no difference.
    QCOMPARE(f.window().palette().color(QPalette::Window), colour);
}

void TestSettingsWindow::saveAsItStandsAsksToQuit_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("No keeps the program running") << false;
    QTest::newRow("Yes quits") << true;
}

void TestSettingsWindow::saveAsItStandsAsksToQuit()
{
    QFETCH(bool, quit);
    SettingsFixture f;
    // PlusMinutes 0 is seeded so its file can be seen to go: saving a zero deletes the file.
    f.env.put(Setting::PlusMinutes.path, byte(0));
    f.env.put(Setting::Limit.path, byte(65));
    f.start();
    f.open();
    QCOMPARE(f.field<QScrollBar>("nastav_limit")->value(), 65);

    // The answer is for the quit question, text 101, the only question this save asks.
    f.env.dialogs.answers.enqueue(quit);
    f.save();

    // Values with no file are written at their defaults on save: font 8, batch layout 0,
    // sensitivity 50.
    QVERIFY(!f.has(Setting::PlusMinutes));
    QCOMPARE(f.env.get(Setting::FontScale.path), byte(8));
    QCOMPARE(f.env.get(Setting::Limit.path), byte(65));
    QCOMPARE(f.env.get(Setting::BatchLayout.path), byte(0));
    QCOMPARE(f.env.get(Setting::Sensitivity.path), byte(50));
    QVERIFY(!f.window().isVisible());
    // Uloz is still visible inside the window even though the window itself is hidden.
    QVERIFY(f.field<GlassButton>("Uloz")->isVisibleTo(&f.window()));
    QCOMPARE(f.env.dialogs.questions, QStringList{text(101)});
    // A Yes ends the program through one termination; after a No it keeps running and its
    // RunMarker file stays.
    QCOMPARE(f.terminations, quit ? 1 : 0);
    QCOMPARE(f.has(Setting::RunMarker), !quit);
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestSettingsWindow::neutralValuesDeleteTheirFiles()
{
    SettingsFixture f;
    f.env.put(Setting::DefaultMinutes.path, byte(7));
    f.env.put(Setting::PlusMinutes.path, byte(3));
    f.env.put(Setting::ExportMinutes.path, byte(2));
    f.env.putLines(Setting::ComPort.path, {QStringLiteral("3")});
    f.start();
    f.open();
    // Each value is set to its neutral form: 5 default minutes, 0 extra minutes, 0 for PlusRife
    // and an empty COM port. Saving removes each file instead of writing that value.
    f.field<QScrollBar>("VychoziCas")->setValue(5);
    f.field<QScrollBar>("pricist")->setValue(0);
    f.field<QScrollBar>("PlusRife")->setValue(0);
    f.field<QLineEdit>("COM_Nr")->clear();
    f.save();
    for (const SettingFile *file : {&Setting::DefaultMinutes, &Setting::PlusMinutes, &Setting::ExportMinutes,
                                    &Setting::ComPort})
        QVERIFY2(!f.has(*file), qPrintable(file->path));
}

void TestSettingsWindow::exportDirectoryIsNormalised()
{
    SettingsFixture f;
    f.start();
    f.open();
    // Trailing spaces are trimmed and a backslash is added, both in the field and in the file,
    // which ends with CRLF.
    f.field<QLineEdit>("Cesta")->setText(QStringLiteral("C:\\Export   "));
    // Podadresar stands for the ExportSubdirs file.
    f.field<QCheckBox>("Podadresar")->setChecked(true);
    f.save();
    QCOMPARE(f.field<QLineEdit>("Cesta")->text(), QStringLiteral("C:\\Export\\"));
    QCOMPARE(f.env.get(Setting::ExportDir.path), QByteArray("C:\\Export\\\r\n"));
    QVERIFY(f.has(Setting::ExportSubdirs));

    // Emptied: no redirection any more.
    f.open();
    f.field<QLineEdit>("Cesta")->clear();
    f.save();
    // With no directory, ExportSubdirs goes too.
    QVERIFY(!f.has(Setting::ExportDir));
    QVERIFY(!f.has(Setting::ExportSubdirs));
}

void TestSettingsWindow::refusedExportDirectoryKeepsWhatWasWritten()
{
    SettingsFixture f;
    f.env.putLines(Setting::ExportDir.path, {QStringLiteral("C:\\Old\\")});
    f.start();
    f.open();
    f.field<QScrollBar>("VelPism")->setValue(12);
    f.field<QScrollBar>("nastav_limit")->setValue(40);
    f.field<QScrollBar>("pricist")->setValue(3);
    f.field<QLineEdit>("COM_Nr")->setText(QStringLiteral("4"));
    f.field<QCheckBox>("DarkColor")->setChecked(true);
    // C:\Missing was never made, so the directory check refuses it.
    f.field<QLineEdit>("Cesta")->setText(QStringLiteral("C:\\Missing"));
    f.save();

    // The refusal is one info. The field returns to the stored path and the file keeps it.
    QCOMPARE(f.env.dialogs.infos, QStringList{text(9581) + QStringLiteral(": ") + text(401)});
    QCOMPARE(f.field<QLineEdit>("Cesta")->text(), QStringLiteral("C:\\Old\\"));
    QCOMPARE(f.env.get(Setting::ExportDir.path), QByteArray("C:\\Old\\\r\n"));
    // Written before the check.
    QCOMPARE(f.env.get(Setting::FontScale.path), byte(12));
    QCOMPARE(f.env.get(Setting::Limit.path), byte(40));
    QCOMPARE(f.env.get(Setting::PlusMinutes.path), byte(3));
    QCOMPARE(f.env.get(Setting::ComPort.path), QByteArray("4\r\n"));
    // Not written after it; the window stays open for a correction.
    QVERIFY(!f.has(Setting::DarkColor));
    QVERIFY(!f.has(Setting::Sensitivity));
    QVERIFY(f.window().isVisible());
    QVERIFY(f.field<GlassButton>("Uloz")->isVisible());
    QVERIFY(f.env.dialogs.questions.isEmpty());
}

void TestSettingsWindow::exportDirectoryForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("message"); // in English, the stored language; empty: none
    // Builds the message as the English window shows it: text 9581, a colon, then the problem's
    // own text with the typed path filled in.
    const auto english = [](Problem problem, const QString &path) {
        return text(9581, English) + QStringLiteral(": ") + text(int(problem), English).arg(path);
    };
    const QByteArray old("C:\\Old\\\r\n");
    // Slashes become backslashes and the final one is kept. A path without a drive, a file and a
    // missing folder each keep the old value.
    QTest::newRow("forward slashes") << QStringLiteral("C:/Export/") << QByteArray("C:\\Export\\\r\n") << QString();
    QTest::newRow("no drive") << QStringLiteral("Export") << old
                              << english(Problem::DirectoryNotFull, QStringLiteral("Export"));
    QTest::newRow("a file") << QStringLiteral("C:/Old/Notes.txt") << old
                            << english(Problem::DirectoryIsFile, QStringLiteral("C:/Old/Notes.txt"));
    // The missing folder's message takes no path argument.
    QTest::newRow("missing") << QStringLiteral("C:/Missing") << old << text(9581, English) + QStringLiteral(": ") + text(401, English);
}

void TestSettingsWindow::exportDirectoryForms()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, message);
    SettingsFixture f;
    f.env.put(Setting::Language.path, int32(English));
    f.env.putLines(Setting::ExportDir.path, {QStringLiteral("C:\\Old\\")});
    // Makes Notes.txt inside C:\Old, so the "a file" row names a file, not a folder.
    f.env.putFlag(QStringLiteral("C:\\Old\\Notes.txt"));
    f.start();
    f.open();
    f.field<QLineEdit>("Cesta")->setText(typed);
    f.save();
    QCOMPARE(f.env.get(Setting::ExportDir.path), stored);
    QCOMPARE(f.env.dialogs.infos, message.isEmpty() ? QStringList() : QStringList{message});
    // The window closes when the save succeeds and stays open after a refusal.
    QCOMPARE(f.window().isVisible(), !message.isEmpty());
}

void TestSettingsWindow::openingReadsTheStoredLimitAgain()
{
    SettingsFixture f;
    f.start();
    f.env.put(Setting::Limit.path, byte(65));
    f.client.setDisplayLimit(30); // as the analysis window does, without saving
    f.open();
    QCOMPARE(f.field<QScrollBar>("nastav_limit")->value(), 65);
    // Opening reads Limit from its file again, replacing the client's unsaved 30, and the main
    // window's Limitime field follows.
    QCOMPARE(f.client.displayLimit(), 65);
    QCOMPARE(f.control<QLineEdit>("Limitime")->text(), QStringLiteral("65 %"));
}

void TestSettingsWindow::comPort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("7") << QStringLiteral("7") << true;
    QTest::newRow("12") << QStringLiteral("12") << true;
    // Of these rows, one or two digits without a leading zero are accepted; 0, 05, 123 and A1 are
    // refused.
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("05") << QStringLiteral("05") << false;
    QTest::newRow("123") << QStringLiteral("123") << false;
    QTest::newRow("A1") << QStringLiteral("A1") << false;
}

void TestSettingsWindow::comPort()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    SettingsFixture f;
    f.start();
    f.open();
    QLineEdit *com = f.field<QLineEdit>("COM_Nr");
    com->clear();
    QTest::keyClicks(com, typed);
    // Return checks the field: a refused number is cleared and text 122 is shown once.
    QTest::keyClick(com, Qt::Key_Return);
    QCOMPARE(com->text(), accepted ? typed : QString());
    QCOMPARE(f.env.dialogs.infos, accepted ? QStringList() : QStringList{text(122)});

    // Leaving the field checks it as well.
    f.env.dialogs.infos.clear();
    com->setText(typed);
    f.window().checkComPort();
    QCOMPARE(com->text(), accepted ? typed : QString());
    QCOMPARE(f.env.dialogs.infos.size(), accepted ? 0 : 1);

    // Saved straight away: a wrong number stops the save before anything is written.
    f.env.dialogs.infos.clear();
    com->setText(typed);
    f.save();
    QCOMPARE(f.env.dialogs.infos.size(), accepted ? 0 : 1);
    // Limit shows whether the save got past the COM check: its file exists only when writing
    // happened.
    QCOMPARE(f.has(Setting::Limit), accepted);
    // An accepted port is written as its digits and CRLF; a refused one leaves no file, which
    // reads back as empty bytes.
    QCOMPARE(f.env.get(Setting::ComPort.path), accepted ? typed.toLatin1() + "\r\n" : QByteArray());
}

void TestSettingsWindow::electrodes()
{
    SettingsFixture f;
    f.start();
    f.open();
    // Choosing electrodes shows text 426 at once; saving stores Electrodes as an empty flag file.
    f.choose("Zpusob_mereni", 1);
    QCOMPARE(f.env.dialogs.infos, QStringList{text(426)});
    f.save();
    QCOMPARE(f.env.get(Setting::Electrodes.path), QByteArray());

    f.env.dialogs.infos.clear();
    // At the next start the same info appears, since the flag file is there.
    f.restart();
    QCOMPARE(f.env.dialogs.infos, QStringList{text(426)});

    // Back to telemetric: the switch goes, without a message.
    f.env.dialogs.infos.clear();
    f.open();
    f.choose("Zpusob_mereni", 0);
    f.save();
    QVERIFY(!f.has(Setting::Electrodes));
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestSettingsWindow::newFirmwareIsConfirmed_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("switched on, Yes") << false << true << true;
    QTest::newRow("switched on, No") << false << false << true;
    QTest::newRow("already on") << true << false << false;
}

void TestSettingsWindow::newFirmwareIsConfirmed()
{
    QFETCH(bool, stored);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    SettingsFixture f;
    if (stored)
        f.env.putFlag(Setting::NewFirmware.path);
    f.start();
    f.open();
    // Checking NewVesion asks text 807 on save only when the flag was not stored before. A No
    // clears the box again and writes no file.
    f.field<QCheckBox>("NewVesion")->setChecked(true);
    f.env.dialogs.answers.enqueue(answer);
    f.save();
    const QStringList questions = f.env.dialogs.questions;
    QCOMPARE(questions.contains(text(807)), asked);
    const bool on = stored || answer;
    QCOMPARE(f.has(Setting::NewFirmware), on);
    QCOMPARE(f.field<QCheckBox>("NewVesion")->isChecked(), on);
}

void TestSettingsWindow::registerDirectory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // empty: no file
    QTest::addColumn<bool>("restart");
    QTest::newRow("new register, restart later") << QStringLiteral("D:\\Register") << QByteArray("D:\\Register\\\r\n")
                                                 << false;
    // Trailing spaces are trimmed as in the export path; an empty field removes the file.
    QTest::newRow("new register, restart now") << QStringLiteral("D:\\Register  ") << QByteArray("D:\\Register\\\r\n")
                                               << true;
    QTest::newRow("back to the default") << QString() << QByteArray() << false;
    QTest::newRow("forward slashes") << QStringLiteral("D:/Register/") << QByteArray("D:\\Register\\\r\n") << false;
}

void TestSettingsWindow::registerDirectory()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, restart);
    SettingsFixture f;
    f.env.putLines(Setting::RegisterDir.path, {QStringLiteral("C:\\Old\\")});
    // A current record inside the old register; every save in this test removes it.
    f.env.putLines(Setting::CurrentRecord.path, {QStringLiteral("C:\\Old\\Client.txt")});
    f.start();
    f.open();
    QTest::mouseClick(f.field<GlassButton>("BtDBZ"), Qt::LeftButton);
    QVERIFY(f.field<QLineEdit>("CestaDBZ")->isVisible());
    f.field<QLineEdit>("CestaDBZ")->setText(typed);
    // The first answer is for text 808, restart now or not; the second is for the quit question,
    // asked only after a No.
    f.env.dialogs.answers.enqueue(restart);
    f.env.dialogs.answers.enqueue(false); // the quit question, when asked
    f.save();

    QCOMPARE(f.env.get(Setting::RegisterDir.path), stored);
    QCOMPARE(f.has(Setting::RegisterDir), !stored.isEmpty());
    QVERIFY(!f.has(Setting::CurrentRecord));
    QVERIFY(!f.window().isVisible());
    // Restarting the computer ends the program without a second question.
    const QStringList asked = restart ? QStringList{text(808)} : QStringList{text(808), text(101)};
    QCOMPARE(f.env.dialogs.questions, asked);
    QCOMPARE(f.terminations, restart ? 1 : 0);
    QCOMPARE(f.has(Setting::RunMarker), !restart);
}

void TestSettingsWindow::refusedRegisterDirectoryKeepsWindowOpen()
{
    SettingsFixture f;
    f.env.putLines(Setting::RegisterDir.path, {QStringLiteral("C:\\Old\\")});
    f.env.putLines(Setting::CurrentRecord.path, {QStringLiteral("C:\\Old\\Client.txt")});
    f.start();
    f.open();
    f.field<QCheckBox>("DarkColor")->setChecked(true);
    f.field<GlassButton>("BtDBZ")->click();
    // D:\Missing was never made, so it is refused.
    f.field<QLineEdit>("CestaDBZ")->setText(QStringLiteral("D:\\Missing"));
    f.save();

    // Unlike a refused export directory, a refused register directory stops nothing else:
    // DarkColor is saved and CurrentRecord removed, and only the path goes back.
    QCOMPARE(f.env.dialogs.infos, QStringList{text(9582) + QStringLiteral(": ") + text(401)});
    QCOMPARE(f.field<QLineEdit>("CestaDBZ")->text(), QStringLiteral("C:\\Old\\"));
    QCOMPARE(f.env.get(Setting::RegisterDir.path), QByteArray("C:\\Old\\\r\n"));
    QVERIFY(f.has(Setting::DarkColor)); // the rest is saved
    QVERIFY(!f.has(Setting::CurrentRecord));
    QVERIFY(f.window().isVisible());
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QCOMPARE(f.terminations, 0);
}

void TestSettingsWindow::infoTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("message");
    QTest::newRow("Info") << QStringLiteral("Info") << 41;
    QTest::newRow("Info_pouz") << QStringLiteral("Info_pouz") << 403;
    QTest::newRow("InfoPC") << QStringLiteral("InfoPC") << 433;
}

void TestSettingsWindow::infoTexts()
{
    QFETCH(QString, button);
    QFETCH(int, message);
    SettingsFixture f;
    f.start();
    f.open();
    // Each info button shows its own catalogue text as one info.
    QTest::mouseClick(f.field<GlassButton>(qPrintable(button)), Qt::LeftButton);
    QCOMPARE(f.env.dialogs.infos, QStringList{text(message)});
}

void TestSettingsWindow::helpDocumentPerLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("present");
    QTest::newRow("German") << 2 << true;
    QTest::newRow("Czech") << 0 << true;
    QTest::newRow("document missing") << 1 << false;
}

void TestSettingsWindow::helpDocumentPerLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, present);
    SettingsFixture f;
    // The document path carries the language number, so each language has its own PDF; the row for
    // language 1 makes none.
    const QString document = QStringLiteral("C:\\DuzIdUzu9\\PicWorvet\\SettingInfSc%1.pdf").arg(language);
    if (present)
        f.env.put(document, "%PDF");
    f.env.put(Setting::Language.path, int32(language));
    f.start();
    f.open();
    QTest::mouseClick(f.field<GlassButton>("SettingInfo"), Qt::LeftButton);
    QCOMPARE(f.env.dialogs.opened, present ? QStringList{document} : QStringList());
    // Without the document, text 9402 in the stored language names the missing path.
    QCOMPARE(f.env.dialogs.infos, present ? QStringList() : QStringList{text(9402, language).arg(document)});

    // The download page opens from its address.
    f.env.dialogs.opened.clear();
    // Clicking the Upgrade2 field opens the address it shows.
    QTest::mouseClick(f.field<QLineEdit>("Upgrade2"), Qt::LeftButton);
    QCOMPARE(f.env.dialogs.opened, QStringList{f.field<QLineEdit>("Upgrade2")->text()});
}

void TestSettingsWindow::smallerWindowsScaleOnce()
{
    SettingsFixture f;
    f.env.putFlag(Setting::SmallerWindows.path);
    f.start();
    f.open();
    const QSize scaled = f.window().size();
    // SmallerWindows scales the 669 x 462 window by 85/96 in integer arithmetic: 669*85/96 = 592
    // and 462*85/96 = 409.
    QCOMPARE(scaled, QSize(669 * 85 / 96, 462 * 85 / 96));
    f.window().close();
    f.open();
    // Reopening keeps that size, so the factor is applied once, not on each opening.
    QCOMPARE(f.window().size(), scaled);
}

void TestSettingsWindow::limitReachesTheShownLists()
{
    SettingsFixture f;
    f.start();
    // A scanned client gives the result lists something to show at the default limit.
    f.scanNewClient();
    const int atDefault = f.control<QListWidget>("Frequency")->count();
    f.open();
    f.field<QScrollBar>("nastav_limit")->setValue(20);
    f.save();
    // Lowering the limit to 20 reaches the client and Limitime at once. The test expects more
    // Frequency entries at the lower limit after the lists are filled again.
    QCOMPARE(f.client.displayLimit(), 20);
    QCOMPARE(f.control<QLineEdit>("Limitime")->text(), QStringLiteral("20 %"));
    f.main().fillResultLists(); // the lists are refilled with the new limit
    QVERIFY2(f.control<QListWidget>("Frequency")->count() > atDefault,
             qPrintable(QString::number(atDefault)));
}

void TestSettingsWindow::scanAndExportValuesApplyAtOnce()
{
    SettingsFixture f;
    f.start();
    f.open();
    // Each value is set away from its default, so a copy into the main window's controls shows.
    f.field<QScrollBar>("nastav_citlivost")->setValue(20);
    f.field<QScrollBar>("pricist")->setValue(4);
    f.field<QScrollBar>("PlusRife")->setValue(6);
    f.field<RadioGroup>("detail_samost3")->setItemIndex(1);
    f.save();
    // The scan and the export read these controls of the main window. (Every sensitivity from 10
    // up prepares the same scan constants, so the bar is where the saved value shows.)
    QCOMPARE(f.control<QScrollBar>("nastav_citlivost")->value(), 20);
    QCOMPARE(f.control<QScrollBar>("pricist")->value(), 4);
    QCOMPARE(f.control<QScrollBar>("PlusRife")->value(), 6);
    QCOMPARE(f.control<RadioGroup>("detail_samost3")->itemIndex(), 1);
}

void TestSettingsWindow::exportSwitchesAreWritten()
{
    SettingsFixture f;
    // SortOutputs starts stored, so clearing OutputSet must delete its file while every listed
    // switch gains one.
    f.env.putFlag(Setting::SortOutputs.path);
    f.start();
    f.open();
    const std::pair<const char *, const SettingFile *> switches[] = {
        {"PrgDrellix", &Setting::ExportDrellix}, {"PrgZentar", &Setting::ExportZentar},
        {"PosF", &Setting::SAfterDate},          {"PosF2", &Setting::SAtEnd},
        {"ProtokolSUMA", &Setting::ProtocolSummary}, {"BezDiakrit", &Setting::AsciiNames},
        {"YearFirs", &Setting::YearFirst},       {"OpenLast", &Setting::OpenLast},
        {"SlowPC", &Setting::SlowPc},            {"DarkColor", &Setting::DarkColor},
    };
    for (const auto &[name, file] : switches)
        f.field<QCheckBox>(name)->setChecked(true);
    f.field<QCheckBox>("OutputSet")->setChecked(false);
    f.save();
    for (const auto &[name, file] : switches)
        QVERIFY2(f.has(*file), name);
    QVERIFY(!f.has(Setting::SortOutputs));
}

void TestSettingsWindow::eachSwitchHasItsOwnFile_data()
{
    QTest::addColumn<int>("index"); // in Switches
    // One data row per Switches entry, named after its check box.
    for (int index = 0; index < int(std::size(Switches)); ++index)
        QTest::newRow(Switches[index].box) << index;
}

void TestSettingsWindow::eachSwitchHasItsOwnFile()
{
    QFETCH(int, index);
    const Switch &turned = Switches[index];
    SettingsFixture f;
    f.start();
    f.open();
    // With no flag files, every box is clear except the inverted MtdVsbl.
    for (const Switch &option : Switches)
        QCOMPARE(f.field<QCheckBox>(option.box)->isChecked(), option.inverted);
    // Turns one switch away from its default: checked, or cleared for MtdVsbl.
    f.field<QCheckBox>(turned.box)->setChecked(!turned.inverted);
    if (&turned.file == &Setting::NewFirmware)
        f.env.dialogs.answers.enqueue(true); // the user confirms it; the quit question is answered No
    f.save();
    for (const Switch &option : Switches)
        QVERIFY2(f.has(option.file) == (&option == &turned), option.box);

    // The next opening shows this one switch turned, from its file.
    f.open();
    for (const Switch &option : Switches)
        QVERIFY2(f.field<QCheckBox>(option.box)->isChecked() == (option.inverted != (&option == &turned)), option.box);
}

void TestSettingsWindow::fontSizeAndSmallerWindowsAtNextStart()
{
    SettingsFixture f;
    f.start();
    f.open();
    QScrollBar *font = f.field<QScrollBar>("VelPism");
    font->triggerAction(QAbstractSlider::SliderSingleStepAdd); // one arrow step: 8 to 10
    QCOMPARE(f.field<QLabel>("UkazatelPismo")->text(), QStringLiteral("10"));
    f.field<QCheckBox>("ScaleWindows")->setChecked(true);
    f.save();
    QCOMPARE(f.look.buttonPointSize, 8); // not before the next start

    f.restart();
    // After the restart the button font is 10 and text stays 8. The main window is scaled by 75/96
    // and rounded: 1232 gives 962.5, so 963, and 638 gives 498.44, so 498.
    QCOMPARE(f.look.buttonPointSize, 10);
    QCOMPARE(f.look.textPointSize, 8);
    QCOMPARE(f.main().size(), QSize(qRound(1232 * 75 / 96.0), qRound(638 * 75 / 96.0)));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
