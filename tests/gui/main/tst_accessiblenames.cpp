// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

using namespace orvex;
using namespace orvex::test;

namespace {

// Controls that are built but never shown.
const QStringList NeverShown{QStringLiteral("BtDelete"), QStringLiteral("NewVesion"), QStringLiteral("MtdVsbl"),
                             QStringLiteral("Animal")};

// Decides whether a screen reader user would work this control. Line edits count unless they are
// read-only and enabled. Sliders count unless their grandparent is a scroll area. Item views and
// buttons count, and every other widget is skipped.
bool operated(QWidget *control)
{
    if (const auto *edit = qobject_cast<QLineEdit *>(control))
        return !edit->isReadOnly() || !edit->isEnabled(); // the main window shows data in disabled edits
    if (qobject_cast<QAbstractSlider *>(control))
        return !qobject_cast<QAbstractScrollArea *>(control->parentWidget()->parentWidget()); // a list's own bar
    return qobject_cast<QAbstractItemView *>(control) || qobject_cast<QAbstractButton *>(control);
}

// The controls a user operates that a screen reader would announce without a name: what it reads
// out must hold a word, not a sign such as "X" or ">>".
QStringList unnamed(const QWidget &window)
{
    QStringList missing;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // findChildren also returns the controls of owned top-level windows, and those windows are
        // checked on their own, so only controls whose window() is this one count here.
        if (control->window() != &window || !operated(control) || NeverShown.contains(control->objectName()))
            continue;
        const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
        // Without an accessible interface the name stays empty, so the control is reported.
        const QString name = reader ? reader->text(QAccessible::Name) : QString();
        // A name needs at least two letters to pass. For example, "X" has one letter and ">>" has
        // none, so both fail, while "OK" passes with two.
        if (std::count_if(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); }) < 2) {
            const QString id = control->objectName();
            // A control without an object name is listed under its parent's object name followed
            // by " item", so the failure message still points somewhere.
            missing << (id.isEmpty() ? control->parentWidget()->objectName() + QStringLiteral(" item") : id);
        }
    }
    return missing;
}

// Stores the language number as its four raw bytes, in host byte order, under the language setting
// path. In the data rows, 2 gives German.
void setLanguage(WindowsFixture &f, qint32 language)
{
    f.env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&language), 4));
}

} // namespace

// These Qt Test cases check that the names a screen reader hears are worded, correct and
// translated for the chosen language.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void everyWindowNamesWhatItsUserOperates();
    void commandsSayWhatTheyDo_data();
    void commandsSayWhatTheyDo();
};

// Each row pairs a language number with the names expected for the first-name edit and for the
// person or animal switch in that language. QFETCH reads them by column name.
void TestAccessibleNames::everyControlHasAName_data()
{
    QTest::addColumn<qint32>("language");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("animalSwitch");
    QTest::newRow("Czech") << qint32(0) << QStringLiteral("Jméno") << QStringLiteral("Osoba nebo zvíře");
    QTest::newRow("English") << qint32(1) << QStringLiteral("First name") << QStringLiteral("Person or animal");
    QTest::newRow("German") << qint32(2) << QStringLiteral("Vorname") << QStringLiteral("Person oder Tier");
}

void TestAccessibleNames::everyControlHasAName()
{
    QFETCH(qint32, language);
    QFETCH(QString, firstName);
    QFETCH(QString, animalSwitch);
    WindowsFixture f;
    // The language is put into the environment before start(), so the windows come up in it.
    setLanguage(f, language);
    f.start();
    ClientRecordWindow &record = f.windows().recordWindow();
    record.prepare();

    // An empty list means every operated control in the window has a worded name. On failure,
    // QCOMPARE prints the identifiers it found.
    QCOMPARE(unnamed(f.main()), QStringList());
    QCOMPARE(unnamed(record), QStringList());
    // The first-name edit exists under the same object name in both the main window and the record
    // window, and each copy must carry the translated name.
    QCOMPARE(f.control<QLineEdit>("Jmeno")->accessibleName(), firstName);
    QCOMPARE(record.findChild<QLineEdit *>("Jmeno")->accessibleName(), firstName);
    QCOMPARE(record.findChild<QWidget *>("Zvire")->accessibleName(), animalSwitch); // its caption is "A"
}

// The analysis, settings, appearance, language, data location and progress windows as well, each as it is shown.
void TestAccessibleNames::everyWindowNamesWhatItsUserOperates()
{
    WindowsFixture f;
    setLanguage(f, 1);
    // unnamed() ignores whether a control is visible, so the two checks below confirm that these
    // windows really are on screen while they are checked.
    const QList<const QWidget *> everyWindow = f.startWithEveryWindow();
    ProgramWindows &windows = f.windows();
    QVERIFY(windows.analysisWindow().isVisible());
    QVERIFY(windows.progressWindow().isVisible());

    for (const QWidget *window : everyWindow)
        QVERIFY2(unnamed(*window).isEmpty(), qPrintable(window->objectName() + ": " + unnamed(*window).join(' ')));
    const auto *colours = windows.appearanceWindow().findChild<QWidget *>(QStringLiteral("TlacitkaColor"));
    // The colour group's sixteenth button, at index 15, must be heard as "Red" in English.
    QCOMPARE(colours->findChildren<QAbstractButton *>().at(15)->accessibleName(), QStringLiteral("Red"));
}

// Commands whose caption is a sign, an abbreviation or fixed in one language are heard by what they do.
void TestAccessibleNames::commandsSayWhatTheyDo_data()
{
    // The window column holds a top-level window's object name, command holds a control inside it,
    // and name holds the exact accessible name expected.
    QTest::addColumn<qint32>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    const QString main = QStringLiteral("TForm1"), record = QStringLiteral("TForm2"),
                  settings = QStringLiteral("TForm8");
    // The expected name is in Cyrillic, so a caption written with look-alike Latin letters fails
    // the comparison.
    QTest::newRow("ru New, not a Latin H")
        << qint32(4) << main << QStringLiteral("Novy") << QStringLiteral("Новый клиент");
    QTest::newRow("ru New in the record window") << qint32(4) << record << QStringLiteral("Novy")
                                                << QStringLiteral("Новый клиент");
    QTest::newRow("de Scan") << qint32(2) << main << QStringLiteral("Tlacitko") << QStringLiteral("Scan starten");
    QTest::newRow("sv Edit") << qint32(3) << record << QStringLiteral("Edit") << QStringLiteral("Redigera klienten");
    QTest::newRow("cs Res") << qint32(0) << settings << QStringLiteral("ResetAll") << QStringLiteral("Vzhled programu");
    QTest::newRow("en DBZ") << qint32(1) << settings << QStringLiteral("BtDBZ")
                            << QStringLiteral("Change the client register folder");
    QTest::newRow("en Info, help") << qint32(1) << settings << QStringLiteral("SettingInfo")
                                   << QStringLiteral("Help on the settings");
    QTest::newRow("en Info, export") << qint32(1) << settings << QStringLiteral("Info_pouz")
                                     << QStringLiteral("About the export folder");
    QTest::newRow("en Info, scan") << qint32(1) << settings << QStringLiteral("Info")
                                   << QStringLiteral("Advice on the scan");
    QTest::newRow("sv Pos. S") << qint32(3) << settings << QStringLiteral("PosF2")
                               << QStringLiteral("Bokstaven S i slutet av filnamnet");
}

void TestAccessibleNames::commandsSayWhatTheyDo()
{
    QFETCH(qint32, language);
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, name);
    WindowsFixture f;
    setLanguage(f, language);
    f.start();
    ProgramWindows &windows = f.windows();
    // The record window is prepared and the settings window is filled from files before the
    // lookup, so the controls to check are set up as a user would see them.
    windows.recordWindow().prepare();
    windows.settingsWindow().fillFromFiles();
    QWidget *shown = nullptr;
    // The window is picked by object name among the main, record and settings windows. When
    // nothing matches, shown stays null and the QVERIFY below fails the row.
    for (QWidget *candidate : {static_cast<QWidget *>(&f.main()), static_cast<QWidget *>(&windows.recordWindow()),
                               static_cast<QWidget *>(&windows.settingsWindow())})
        if (candidate->objectName() == window)
            shown = candidate;
    QVERIFY(shown);
    const auto *control = shown->findChild<QWidget *>(command);
    QVERIFY(control);
    // The name is read through the accessibility interface, as a screen reader gets it, so a name
    // that comes from a button's caption also counts.
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control))->text(QAccessible::Name), name);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
