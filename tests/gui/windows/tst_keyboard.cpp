// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/files/SettingFiles.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace orvex;
using namespace orvex::test;

namespace {

constexpr int MaxTabs = 80; // more than any window has controls

// Keys go where a user's keys go: to the focused control of the active window.
void key(QWidget &window, Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!window.isActiveWindow()) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("%s does not become active", qPrintable(window.objectName()));
    }
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, pressed, modifiers);
}

// The focused control's name; a radio item goes by its group's name.
QString focusName(const QWidget &window)
{
    const QWidget *focus = window.focusWidget();
    if (!focus)
        return {};
    return focus->objectName().isEmpty() ? focus->parentWidget()->objectName() : focus->objectName();
}

// Presses Tab (Shift+Tab when `back`) until `target` has the focus; the controls passed on the way.
QStringList tabTo(QWidget &window, const QString &target, bool back = false)
{
    QStringList path;
    for (int step = 0; step < MaxTabs && path.value(path.size() - 1) != target; ++step) {
        key(window, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        path << focusName(window);
    }
    return path;
}

template<typename T = QWidget>
T *child(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return found;
}

// An English program over a registered client without measurements; every band has findings.
void startWithClient(WindowsFixture &f)
{
    const qint32 english = 1;
    f.env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&english), 4));
    f.env.put(Setting::Limit.path, QByteArray(1, char(30)));
    registerSampleClient(f.env);
    f.start();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void mainFlowsWithTheKeyboardAlone();
    void outputMinutesByKeyboard();
    void radioGroupIsOneTabStop();
    void secondaryWindowsTakeEnterAndEscape();
};

// Open a client, scan, insert a finding, transfer, export and save a setting: keys only, each
// reached by Tab in the order the windows are read.
void TestKeyboard::mainFlowsWithTheKeyboardAlone()
{
    WindowsFixture f;
    startWithClient(f);
    MainWindow &main = f.main();
    QCOMPARE(focusName(main), QStringLiteral("Otevrit"));

    f.env.dialogs.files.enqueue(RecordPath);
    key(main, Qt::Key_Return);
    QTRY_VERIFY(child(main, "Tlacitko")->isEnabled());
    QCOMPARE(f.env.dialogs.clientFinders.size(), 1);
    f.env.dialogs.infos.clear();
    f.env.clock.advanceSeconds(3600);

    QCOMPARE(tabTo(main, QStringLiteral("Tlacitko")),
             QStringList({"Novy", "EditN", "BtDelete", "Adresar", "Konec", "Progress", "nastav_citlivost",
                          "Poznamka3", "Tlacitko"}));
    key(main, Qt::Key_Return);
    AnalysisWindow &analysis = f.windows().analysisWindow();
    QTRY_VERIFY(analysis.isVisible());
    QCOMPARE(f.env.dialogs.infos, QStringList{main.catalogueText(51)});

    // The analysis window opens on the findings: an arrow chooses one, Enter inserts it.
    QCOMPARE(focusName(analysis), QStringLiteral("Frequency"));
    auto *output = child<QListWidget>(analysis, "FrequencyOUT");
    QCOMPARE(output->count(), 0);
    key(analysis, Qt::Key_Down);
    QVERIFY(child(analysis, "vlozit")->isEnabled());
    key(analysis, Qt::Key_Return);
    QTRY_COMPARE(output->count(), 1);
    key(analysis, Qt::Key_Down);
    key(analysis, Qt::Key_Enter);
    QTRY_COMPARE(output->count(), 2);

    // Escape transfers the list to the main window and closes.
    key(analysis, Qt::Key_Escape);
    QTRY_VERIFY(!analysis.isVisible());
    QCOMPARE(child<QLineEdit>(main, "PocetNalezuOut")->text(), QStringLiteral("2"));
    QVERIFY(child(main, "ExportTl")->isEnabled());

    tabTo(main, QStringLiteral("ExportTl"));
    QCOMPARE(focusName(main), QStringLiteral("ExportTl"));
    key(main, Qt::Key_Return);
    QTRY_VERIFY(f.env.files().exists(Setting::LastExport.path));
    QVERIFY(child<QCheckBox>(main, "UlozenoOK")->isChecked());

    tabTo(main, QStringLiteral("Adresar"), true);
    QCOMPARE(focusName(main), QStringLiteral("Adresar"));
    key(main, Qt::Key_Return);
    SettingsWindow &settings = f.windows().settingsWindow();
    QTRY_VERIFY(settings.isVisible());
    QCOMPARE(focusName(settings), QStringLiteral("Cesta"));
    QVERIFY(!f.env.files().exists(Setting::ExportZentar.path));
    tabTo(settings, QStringLiteral("PrgZentar"));
    QCOMPARE(focusName(settings), QStringLiteral("PrgZentar"));
    key(settings, Qt::Key_Space);
    key(settings, Qt::Key_Return); // the window's default: Save
    QTRY_VERIFY(!settings.isVisible());
    QVERIFY(f.env.files().exists(Setting::ExportZentar.path));
}

// Enter on an output entry opens its minutes for the arrow keys; Enter takes them and gives the
// focus back to the list.
void TestKeyboard::outputMinutesByKeyboard()
{
    WindowsFixture f;
    startWithClient(f);
    f.client.chooseRecord(RecordPath);
    f.main().loadClient();
    f.env.clock.advanceSeconds(3600);
    f.main().startScan();
    AnalysisWindow &analysis = f.windows().analysisWindow();
    QVERIFY(analysis.isVisible());
    key(analysis, Qt::Key_Down);
    key(analysis, Qt::Key_Return);
    auto *output = child<QListWidget>(analysis, "FrequencyOUT");
    QTRY_COMPARE(output->count(), 1);

    tabTo(analysis, QStringLiteral("FrequencyOUT"));
    QCOMPARE(focusName(analysis), QStringLiteral("FrequencyOUT"));
    output->setCurrentRow(0);
    key(analysis, Qt::Key_Return);
    QTRY_COMPARE(focusName(analysis), QStringLiteral("VychoziCas1"));
    auto *minutes = child<QScrollBar>(analysis, "VychoziCas1");
    const int before = minutes->value();
    key(analysis, Qt::Key_Right);
    QCOMPARE(minutes->value(), before + 1);
    key(analysis, Qt::Key_Return);
    QTRY_VERIFY(!child(analysis, "Panel5")->isVisible());
    QCOMPARE(focusName(analysis), QStringLiteral("FrequencyOUT"));
    QVERIFY2(output->item(0)->text().contains(QStringLiteral(" %1 min.").arg(before + 1)),
             qPrintable(output->item(0)->text()));
}

// Tab stops once in a radio group, on its chosen item; the arrow keys choose another.
void TestKeyboard::radioGroupIsOneTabStop()
{
    WindowsFixture f;
    startWithClient(f);
    MainWindow &main = f.main();
    auto *layout = child<QWidget>(main, "detail_samost3");
    const QList<QRadioButton *> items = layout->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 3);
    QVERIFY(items.at(0)->isChecked());

    QCOMPARE(tabTo(main, QStringLiteral("PlusRife")).last(), QStringLiteral("PlusRife"));
    key(main, Qt::Key_Tab);
    QCOMPARE(main.focusWidget(), items.at(0));
    key(main, Qt::Key_Right);
    QVERIFY(items.at(1)->isChecked());
    QCOMPARE(main.focusWidget(), items.at(1));
    key(main, Qt::Key_Tab);
    QCOMPARE(focusName(main), QStringLiteral("Frequency3")); // the export command waits for a client
    key(main, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(main.focusWidget(), items.at(1));

    // The zoom items are relabelled with each range and keep their place after the range.
    f.client.chooseRecord(RecordPath);
    main.loadClient();
    f.env.clock.advanceSeconds(3600);
    main.startScan();
    AnalysisWindow &analysis = f.windows().analysisWindow();
    QCOMPARE(tabTo(analysis, QStringLiteral("RozsahFrekvenci"), true),
             QStringList({"PrepinacF", "PrepinacP", "RozsahFrekvenciDetail", "RozsahFrekvenci"}));
    key(analysis, Qt::Key_Up);
    QCOMPARE(child<RadioGroup>(analysis, "RozsahFrekvenci")->itemIndex(), 2);
    QCOMPARE(tabTo(analysis, QStringLiteral("Frequency")),
             QStringList({"RozsahFrekvenciDetail", "PrepinacP", "PrepinacF", "Frequency"}));
}

// The record window starts on the first name and Escape closes it unsaved; the settings window's
// language picture opens by Enter, and the language window takes Escape as X.
void TestKeyboard::secondaryWindowsTakeEnterAndEscape()
{
    WindowsFixture f;
    startWithClient(f);
    MainWindow &main = f.main();
    tabTo(main, QStringLiteral("Novy"));
    key(main, Qt::Key_Return);
    ClientRecordWindow &record = f.windows().recordWindow();
    QTRY_VERIFY(record.isVisible());
    QCOMPARE(focusName(record), QStringLiteral("Jmeno"));
    QCOMPARE(tabTo(record, QStringLiteral("Datum_naroz_den")),
             QStringList({"Prijmeni", "JmenoFix", "Zvire", "Datum_naroz_den"}));
    QTest::keyClicks(record.focusWidget(), QStringLiteral("12"));
    key(record, Qt::Key_Escape);
    QTRY_VERIFY(!record.isVisible());
    QCOMPARE(f.env.files().fileNames(QStringLiteral("C:\\OrvexTherapy\\ODBZ5")).size(), 1);

    main.openSettings();
    SettingsWindow &settings = f.windows().settingsWindow();
    tabTo(settings, QStringLiteral("Image1"));
    QCOMPARE(focusName(settings), QStringLiteral("Image1"));
    QCOMPARE(settings.focusWidget()->accessibleName(), QStringLiteral("Program language"));
    key(settings, Qt::Key_Return);
    LanguageWindow &language = f.windows().languageWindow();
    QTRY_VERIFY(language.isVisible());
    QVERIFY(settings.isVisible()); // Enter opened the picture's window; it did not save
    QVERIFY(qobject_cast<QRadioButton *>(language.focusWidget()));
    key(language, Qt::Key_Escape);
    QTRY_VERIFY(!language.isVisible());
    QCOMPARE(f.terminations, 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
