// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowsFixture.h"
#include "core/files/UserConfig.h"
#include "core/files/WinePrefix.h"
#include "core/platform/LocationLock.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Drives the data location window through scripted dialogs and checks what it shows, what it
// writes to the user configuration and which restarts it asks for. Each test builds a
// DataLocationFixture. It starts the program and gives the window its own home directory. It swaps
// the directory chooser for a queue of paths and the restart for a recorder, then opens the window
// through the main and settings windows. Yes/no answers are queued in env.dialogs.answers before
// the click that asks, and the questions and infos shown are read back afterwards.
constexpr int Czech = 0;

QString text(int index)
{
    // Expected texts come from the catalogue in language 0, the language the Czech literals in
    // these tests show the window uses, so checks follow catalogue changes instead of copying
    // text.
    return Catalogue::instance().text(index, Czech);
}

// The data location window reached from the settings window, in a home directory of its own whose
// folders the scripted directory dialog offers.
struct DataLocationFixture : WindowsFixture
{
    // The window's home. The user configuration is read from below it, and every folder a test
    // chooses is made inside it.
    QTemporaryDir home;
    QStringList chosenDirectories; // answers of the directory dialog, in turn
    // Argument list of each requested restart, in order; empty means the window asked for none.
    QList<QStringList> restarts;

    DataLocationFixture()
    {
        // Made before start(), so the program starts over a drive root that already has its data
        // directory.
        require(env.files().makeDir(Dirs::Data));
        start();
        // Only the fourth field, the home directory, is set here.
        // tellsWhenTheSessionOverridesTheChoice also fills the second, which the window then
        // reports as a location set by ORVEX_DRIVES.
        window().setEnvironment({{}, {}, {}, home.path(), {}, {}});
        window().setDirectoryChooser([this](const QString &) {
            // An empty queue returns an empty path, so a click with nothing queued chooses
            // nothing.
            return chosenDirectories.isEmpty() ? QString() : chosenDirectories.takeFirst();
        });
        // Records the arguments instead of restarting, so a test can check that no restart was
        // asked for, or what it would carry.
        window().setRestart([this](const QStringList &arguments) { restarts << arguments; });
        // Opens the settings window with the main window's Adresar button, then this window with
        // the settings window's DataPlace button, the way a user reaches it.
        QTest::mouseClick(control<GlassButton>("Adresar"), Qt::LeftButton);
        QTest::mouseClick(windows().settingsWindow().findChild<GlassButton *>("DataPlace"), Qt::LeftButton);
    }

    DataLocationWindow &window() const { return windows().dataLocationWindow(); }

    template<typename T = QWidget>
    T *field(const char *name) const
    {
        T *found = window().findChild<T *>(QLatin1String(name));
        // A missing control, or one of another type, stops the run here instead of crashing later
        // on a null pointer.
        if (!found)
            qFatal("The data location window has no control %s of the expected kind", name);
        return found;
    }

    QString path(const QString &relative) const { return home.path() + '/' + relative; }
    // On failure QVERIFY returns only from this helper, so the calling test goes on and fails at
    // its own next check.
    void makeDir(const QString &relative) const { QVERIFY(QDir().mkpath(path(relative))); }
    void click(const char *name) const { QTest::mouseClick(field<GlassButton>(name), Qt::LeftButton); }
    // Reads the configuration the window writes under the fixture's home; dataLocation stays empty
    // until a move is confirmed with Yes.
    UserConfig config() const { return readUserConfig(path(".config/orvex-scan/orvex-scan.conf")); }
};

} // namespace

class TestDataLocationWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCurrentLocation();
    void choosesAPrefixAfterAYes();
    void refusesAFolderOfSomethingElse();
    void newLocationMustBeEmpty();
    void remembersACodePage();
    void makesALocationPrivateOnlyAfterAYes();
    void everyControlIsNamed();
    void refusesALocationAnotherWindowHolds();
    void tellsWhenTheSessionOverridesTheChoice();
};

void TestDataLocationWindow::showsTheCurrentLocation()
{
    DataLocationFixture f;
    QVERIFY(f.window().isVisible());
    // The field starts at the drive root the program was started over. The label counts no clients
    // and no measurements, since only the data directory exists.
    QCOMPARE(f.field<QLineEdit>("DataPlace")->text(), f.env.root());
    QCOMPARE(f.field<QLabel>("DataFound")->text(), QStringLiteral("Složka disků: 0 klientů, 0 měření."));
    QCOMPARE(f.field<QComboBox>("CodePageChoice")->currentIndex(), 0); // automatic
}

void TestDataLocationWindow::choosesAPrefixAfterAYes()
{
    DataLocationFixture f;
    // A Wine prefix holding the DuzIdUzu9 client directory, plus one record file under
    // OrvexTherapy/ODBZ5; the label below counts one client and no measurements.
    QVERIFY(WinePrefix::create(f.path("practice")).ok());
    f.makeDir("practice/drive_c/DuzIdUzu9/ClientDatFull");
    f.makeDir("practice/drive_c/OrvexTherapy/ODBZ5");
    QFile record(f.path("practice/drive_c/OrvexTherapy/ODBZ5/Nováková Jana 05031975.txt"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    f.chosenDirectories << f.path("practice");

    // Choosing a folder only fills the field and the label; nothing is written before
    // UseDataPlace.
    f.click("ChooseDataPlace");
    QCOMPARE(f.field<QLineEdit>("DataPlace")->text(), f.path("practice"));
    QCOMPARE(f.field<QLabel>("DataFound")->text(), QStringLiteral("Prefix Wine: 1 klient, 0 měření."));

    // A No leaves the configuration and the restarts untouched. The question names the chosen path
    // first and the current root second.
    f.env.dialogs.answers << false;
    f.click("UseDataPlace");
    QCOMPARE(f.env.dialogs.questions.last(),
             text(Msg::LocationQuestion).arg(f.path("practice"), f.env.root()));
    QVERIFY(f.restarts.isEmpty());
    QVERIFY(f.config().dataLocation.isEmpty());

    // After a Yes the path is stored, and exactly one restart carries --data with the new path and
    // --yes.
    f.env.dialogs.answers << true;
    f.click("UseDataPlace");
    QCOMPARE(f.config().dataLocation, f.path("practice"));
    QCOMPARE(f.restarts, (QList<QStringList>{{"--data", f.path("practice"), "--yes"}}));
}

void TestDataLocationWindow::refusesAFolderOfSomethingElse()
{
    DataLocationFixture f;
    f.makeDir("Photos/2025");
    f.chosenDirectories << f.path("Photos");
    f.click("ChooseDataPlace");
    // A folder with no data the window recognises is reported in the label, which starts with that
    // folder's native path. The field keeps the current location.
    QVERIFY(f.field<QLabel>("DataFound")->text().startsWith(QDir::toNativeSeparators(f.path("Photos"))));
    QCOMPARE(f.field<QLineEdit>("DataPlace")->text(), f.env.root());
    // With the location unchanged, UseDataPlace asks nothing and restarts nothing.
    f.click("UseDataPlace");
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QVERIFY(f.restarts.isEmpty());
    // The refused folder still holds only its own subfolder, so choosing it wrote nothing there.
    QCOMPARE(QDir(f.path("Photos")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"2025"});
}

void TestDataLocationWindow::newLocationMustBeEmpty()
{
    DataLocationFixture f;
    f.makeDir("copied/DuzIdUzu9");
    f.makeDir("fresh");
    // Two answers are queued. The first NewDataPlace gets copied, which holds DuzIdUzu9 and is
    // refused. The second gets the empty fresh.
    f.chosenDirectories << f.path("copied") << f.path("fresh");

    f.click("NewDataPlace"); // a folder with data is no new one
    QCOMPARE(f.field<QLineEdit>("DataPlace")->text(), f.env.root());
    f.click("NewDataPlace");
    QCOMPARE(f.field<QLabel>("DataFound")->text(), text(Msg::FoundEmpty));
    f.env.dialogs.answers << true;
    // Confirming stores fresh, yet the folder stays empty, as the existing comment below explains.
    f.click("UseDataPlace");
    QCOMPARE(f.config().dataLocation, f.path("fresh"));
    // Made only by the start that uses it.
    QVERIFY(QDir(f.path("fresh")).isEmpty());
}

void TestDataLocationWindow::remembersACodePage()
{
    DataLocationFixture f;
    auto *codePage = f.field<QComboBox>("CodePageChoice");
    // Picked by its item data, the code page name, not by a fixed index.
    codePage->setCurrentIndex(codePage->findData("windows-1251"));
    // The location is unchanged, so the one question is about the code page. After the Yes the
    // code page is stored, dataLocation stays empty and one restart follows.
    f.env.dialogs.answers << true;
    f.click("UseDataPlace");
    QCOMPARE(f.env.dialogs.questions.last(), text(Msg::CodePageQuestion).arg("windows-1251"));
    QCOMPARE(f.config().codePage, QString("windows-1251"));
    QVERIFY(f.config().dataLocation.isEmpty());
    QCOMPARE(f.restarts.size(), 1);
}

void TestDataLocationWindow::makesALocationPrivateOnlyAfterAYes()
{
    DataLocationFixture f;
    QCOMPARE(f.field<QLabel>("DataPrivacy")->text(), text(Msg::LocationPrivate));
    QVERIFY(f.field("MakeDataPrivate")->isHidden());
    // Writes a setting file so the data holds a file whose permissions can be widened.
    f.env.put(Setting::LastBackup.path, "2026-12-12");
    const QString file = f.env.files().nativePath(Setting::LastBackup.path);
    const QString data = f.env.files().nativePath(Dirs::Data);
    // Gives others read on the file and the group read and execute on the data directory. The
    // window only sees this when it is opened again below.
    QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(data, QFile::permissions(data) | QFile::ExeGroup | QFile::ReadGroup));
    const QFile::Permissions fileBefore = QFile::permissions(file), dataBefore = QFile::permissions(data);
    // Opened again because the privacy label was filled when the window first showed.
    f.window().open();
    QCOMPARE(f.field<QLabel>("DataPrivacy")->text(), text(Msg::LocationOpenToOthers));
    QVERIFY(!f.field("MakeDataPrivate")->isHidden());

    // A No must leave both permission sets exactly as they were.
    f.env.dialogs.answers << false;
    f.click("MakeDataPrivate");
    QCOMPARE(f.env.dialogs.questions.last(), text(Msg::MakePrivateQuestion).arg(f.env.root()));
    QCOMPARE(QFile::permissions(file), fileBefore);
    QCOMPARE(QFile::permissions(data), dataBefore);

    f.env.dialogs.answers << true;
    f.click("MakeDataPrivate");
    // After a Yes, group and other read bits are gone from both. The owner keeps execute on the
    // directory, so it can still be entered.
    QCOMPARE(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QCOMPARE(QFile::permissions(data) & (QFile::ExeGroup | QFile::ReadGroup), QFile::Permissions());
    QVERIFY(QFile::permissions(data) & QFile::ExeOwner);
    QCOMPARE(f.field<QLabel>("DataPrivacy")->text(), text(Msg::LocationPrivate));
    QVERIFY(f.field("MakeDataPrivate")->isHidden());
    // Making the location private asks for no restart.
    QVERIFY(f.restarts.isEmpty());
}

void TestDataLocationWindow::everyControlIsNamed()
{
    DataLocationFixture f;
    for (const char *name : {"DataPlace", "ChooseDataPlace", "NewDataPlace", "DataFound", "DataPrivacy",
                             "MakeDataPrivate", "CodePageChoice", "UseDataPlace", "CloseDataPlace"}) {
        // Every listed control must carry an accessible name; the control's name is the failure
        // message.
        QVERIFY2(!f.field(name)->accessibleName().isEmpty(), name);
    }
    // Focus starts on ChooseDataPlace, so Escape is sent from there.
    QCOMPARE(f.window().focusWidget(), f.field("ChooseDataPlace"));
    QTest::keyClick(f.window().focusWidget(), Qt::Key_Escape);
    // QTRY_VERIFY polls because the window is not yet hidden when keyClick returns.
    QTRY_VERIFY(!f.window().isVisible()); // the command is pressed as a click is shown
}

// The same files open in two windows would be written over each other.
void TestDataLocationWindow::refusesALocationAnotherWindowHolds()
{
    DataLocationFixture f;
    QVERIFY(WinePrefix::create(f.path("practice")).ok());
    f.makeDir("practice/drive_c/DuzIdUzu9");
    // Takes the lock on the prefix's dosdevices for a window, as another running window would.
    // other is kept for the whole test.
    const auto other = LocationLock::take(f.path("practice/dosdevices"), LocationUse::Window);
    QVERIFY(other.ok());
    f.chosenDirectories << f.path("practice");
    f.click("ChooseDataPlace");
    // A Yes is queued, yet the window shows one info about the other window and asks no question,
    // so the answer is never used and nothing is stored.
    f.env.dialogs.answers << true;
    f.click("UseDataPlace");
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY2(f.env.dialogs.infos.first().contains(QStringLiteral("otevřena v jiném okně")), qPrintable(f.env.dialogs.infos.first()));
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QVERIFY(f.restarts.isEmpty());
    QVERIFY(f.config().dataLocation.isEmpty());
}

// A variable of the session decides every start: the window says so and promises only the restart.
void TestDataLocationWindow::tellsWhenTheSessionOverridesTheChoice()
{
    DataLocationFixture f;
    // Closed before the environment changes and opened again, so the window reads the new
    // environment.
    f.window().close();
    // The second field now holds the drive root, which the window reports as the location the
    // session's ORVEX_DRIVES sets.
    f.window().setEnvironment({{}, f.env.root(), {}, f.home.path(), {}, {}});
    f.window().open();
    QVERIFY2(f.field<QLabel>("DataFound")->text().contains(text(Msg::LocationOverridden).arg(f.env.root(), "ORVEX_DRIVES")),
             qPrintable(f.field<QLabel>("DataFound")->text()));
    QVERIFY(WinePrefix::create(f.path("practice")).ok());
    f.chosenDirectories << f.path("practice");
    f.click("ChooseDataPlace");
    // Nothing is queued; only the question's text is checked. Its overridden form names the chosen
    // path, the root and the variable.
    f.click("UseDataPlace");
    QCOMPARE(f.env.dialogs.questions.last(),
             text(Msg::LocationQuestionOverridden).arg(f.path("practice"), f.env.root(), "ORVEX_DRIVES"));
}

QTEST_MAIN(TestDataLocationWindow)
#include "tst_datalocationwindow.moc"
