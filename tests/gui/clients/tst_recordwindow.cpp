// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/text/Catalogue.h"
#include "core/files/CodePage.h"
#include "core/text/LocaleFormat.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/widgets/GlassButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Czech catalogue text of the record window. Expected messages and captions are compared with it
// rather than with copied strings.
QString czech(int index)
{
    return Catalogue::instance().text(index, 0, CatalogueWindow::ClientRecord);
}

ClientRecordWindow &recordWindow(const WindowsFixture &f)
{
    return f.windows().recordWindow();
}

template<typename T = QLineEdit>
T *control(const WindowsFixture &f, const char *name)
{
    // findChild<T *> also returns null when the child exists but has another type. Either way the
    // run is aborted with the control's name.
    T *found = recordWindow(f).findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The record window has no control %s of the expected kind", name);
    return found;
}

// Another client of the register, born on the same day as the sample client.
ClientRecord sameBirthDateClient()
{
    ClientRecord client = sampleClient();
    client.firstName = "Eva";
    client.recordBaseName = u"Nováková Eva 05031975"_qs;
    client.exportSubdir = u"Nováková Eva 1975"_qs;
    client.exportPrefix = "FNovE";
    // The same birth date as the sample client with numbering suffix 2. This is what the second
    // client of that day receives in clientsOfOneBirthDateAreNumbered.
    client.resultsBaseName = "197503052";
    return client;
}

// Computed during static initialisation from sampleClient(). This is the path of the second
// client's record file.
const QString SameBirthDatePath = RegisterDirectory + sameBirthDateClient().recordBaseName + ".txt";

void type(const WindowsFixture &f, const QList<std::pair<const char *, QString>> &fields)
{
    // Sets each named line edit's text directly, with no key events, so focus stays wherever it
    // was.
    for (const auto &[name, text] : fields)
        control(f, name)->setText(text);
}

// The sample client's names and birth date typed into the form.
void typeSampleClient(const WindowsFixture &f)
{
    const ClientRecord client = sampleClient();
    type(f, {{"Prijmeni", client.surname}, {"Jmeno", client.firstName}, {"Datum_naroz_den", client.birthDay()},
             {"Datum_naroz_mesic", client.birthMonth()}, {"Datum_naroz_rok", client.birthYear()}});
}

// The record window opened for a new client, with the focus where the user would type.
void startNewClient(WindowsFixture &f)
{
    f.main().newClient();
    // Making the record window active lets setFocus and the focusWidget checks work. The chain and
    // leave-field cases depend on this.
    QApplication::setActiveWindow(&recordWindow(f));
}

// The sample client is the current client, opened for editing.
void editSampleClient(WindowsFixture &f)
{
    registerSampleClient(f.env);
    f.start();
    // Choosing the record makes the sample client current before editClient opens the window in
    // editing mode.
    f.client.chooseRecord(RecordPath);
    f.main().editClient();
}

} // namespace

class TestRecordWindow : public QObject
{
    Q_OBJECT

private slots:
    void createdInPersonMode_data();
    void createdInPersonMode();
    void prepareColours_data();
    void prepareColours();
    void fieldChecksOnLeaving_data();
    void fieldChecksOnLeaving();
    void enterMovesAlongTheChain();
    void onlyIdentityChangesEnableSave_data();
    void onlyIdentityChangesEnableSave();
    void newClientIsWrittenAndLoaded_data();
    void newClientIsWrittenAndLoaded();
    void clientsOfOneBirthDateAreNumbered();
    void sameNewClientDoesNotOverwrite();
    void editOfAddressRewritesTheSameFile();
    void renameKeepsResultsNameAndRemovesOldFile();
    void namesOutsideTheCodePageNameOneFile_data();
    void namesOutsideTheCodePageNameOneFile();
    void refusedSavesWriteNothing_data();
    void refusedSavesWriteNothing();
    void animalMode();
    void deleteRefusesCurrentRecord();
    void deleteRemovesClientFiles_data();
    void deleteRemovesClientFiles();
    void deleteRefusesWhatIsNotItsOwn_data();
    void deleteRefusesWhatIsNotItsOwn();
    void craftedRecordIsRefused_data();
    void craftedRecordIsRefused();
};

void TestRecordWindow::createdInPersonMode_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("newCaption");
    QTest::newRow("cs") << 0 << u"Nový / Upravit"_qs << u"Nový"_qs;
    QTest::newRow("en") << 1 << "New / Edit" << "New";
    QTest::newRow("ru") << 4 << u"Новый / Изменить"_qs << u"Новый"_qs; // no Latin H
}

void TestRecordWindow::createdInPersonMode()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, newCaption);
    WindowsFixture f;
    // The language index is written as the four raw bytes of the int, in native byte order, at the
    // setting's path.
    f.env.put(Setting::Language.path, QByteArray(reinterpret_cast<const char *>(&language), 4));
    // The Animal flag exists before start, yet after start it is gone. Starting therefore always
    // returns the window to person mode.
    f.env.putFlag(Setting::Animal.path);
    f.start();
    ClientRecordWindow &w = recordWindow(f);
    const auto text = [language](int index) {
        return Catalogue::instance().text(index, language, CatalogueWindow::ClientRecord);
    };

    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.size(), QSize(413, 459));
    // Silver is the colour when no colour markers exist, matching the "silver" row of
    // prepareColours.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(control<QLabel>(f, "PersonL")->text(), text(29));
    QVERIFY(!f.env.files().exists(Setting::Animal.path));
    // Each label's object name is paired with its catalogue index. The loop compares every label
    // with the text for the row's language.
    const std::pair<const char *, int> labels[] = {
        {"Datum_popis", 150},    {"Datum_den_popis", 151}, {"Datum_mesic_popis", 152}, {"Datum_rok_popis", 153},
        {"Bydliste_popis", 154}, {"Poznamka_popis", 155},  {"Telefon_popis", 2006},    {"Email_Popis", 2007},
    };
    for (const auto &[name, index] : labels)
        QCOMPARE(control<QLabel>(f, name)->text(), text(index));
    QCOMPARE(control<GlassButton>(f, "Save")->text(), text(2003));
    QCOMPARE(control<GlassButton>(f, "Novy")->text(), newCaption);
    QCOMPARE(control<GlassButton>(f, "Edit")->text(), text(3002));
    QCOMPARE(control<GlassButton>(f, "Konec")->text(), text(2002));
    // The animal button's caption is a fixed "A" and is not looked up in the catalogue.
    QCOMPARE(control<GlassButton>(f, "Zvire")->text(), QString("A"));
    QCOMPARE(control<GlassButton>(f, "BtDelete")->text(), text(440));
    // Delete stays hidden and Save disabled until an identity field changes (see
    // onlyIdentityChangesEnableSave).
    QVERIFY(control<GlassButton>(f, "BtDelete")->isHidden());
    QVERIFY(!control<GlassButton>(f, "Save")->isEnabled());

    for (const char *name : {"Jmeno", "Prijmeni", "JmenoFix", "Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2",
                             "Telefon", "Email"})
        QVERIFY2(control(f, name)->text().isEmpty(), name);
    // The birth date fields start with the placeholders 88, 88 and 8888. A new client saved
    // without a date keeps them, as in the "no names, no date" row.
    QCOMPARE(control(f, "Datum_naroz_den")->text(), QString("88"));
    QCOMPARE(control(f, "Datum_naroz_mesic")->text(), QString("88"));
    QCOMPARE(control(f, "Datum_naroz_rok")->text(), QString("8888"));
    QVERIFY(!w.isEditing());

    // Labels and commands at the button size, fields at the text size; nothing leaves the window.
    QCOMPARE(control<GlassButton>(f, "Konec")->font().pointSize(), f.look.buttonPointSize);
    QCOMPARE(control(f, "Email")->font().pointSize(), f.look.textPointSize);
    // Every child widget's geometry must lie within the fixed 413 by 459 window. The failing
    // child's object name is reported.
    for (QWidget *child : w.findChildren<QWidget *>())
        QVERIFY2(QRect(0, 0, 413, 459).contains(child->geometry()), qPrintable(child->objectName()));
}

void TestRecordWindow::prepareColours_data()
{
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<quint32>("windowsColor");
    QTest::addColumn<QColor>("colour");
    // The markers are flag files. Variant and DarkColor together pick one of four built-in
    // colours. The appearance marker makes the window use the global appearance instead.
    const QString variant = Setting::Variant.path, dark = Setting::DarkColor.path;
    const QString global = Setting::AppearanceRecordWindow.path;
    QTest::newRow("silver") << QStringList() << 0u << QColor(192, 192, 192);
    QTest::newRow("navy") << QStringList{dark} << 0u << QColor(0, 0, 128);
    QTest::newRow("teal") << QStringList{variant} << 0u << QColor(0, 128, 128);
    QTest::newRow("grey") << QStringList{variant, dark} << 0u << QColor(128, 128, 128);
    // 0x00FF00 gives QColor(0, 255, 0) whichever way the red and blue bytes are read, because only
    // the middle byte is set. Without the marker the global colour is ignored.
    QTest::newRow("global colour") << QStringList{global} << 0x00FF00u << QColor(0, 255, 0);
    QTest::newRow("global colour unused") << QStringList() << 0x00FF00u << QColor(192, 192, 192);
}

void TestRecordWindow::prepareColours()
{
    QFETCH(QStringList, markers);
    QFETCH(quint32, windowsColor);
    QFETCH(QColor, colour);
    WindowsFixture f;
    f.start();
    for (const QString &marker : markers)
        f.env.putFlag(marker);
    // The appearance is changed after start, so only prepare() can apply it. That confirms prepare
    // re-reads the colours each time it runs.
    f.look.appearance.windowColour = windowsColor;
    // 0x0000FF is expected as QColor(255, 0, 0): the lowest byte is read as red. The glow is
    // applied only when the appearance marker is present.
    f.look.appearance.buttonGlowColour = 0x0000FF; // red
    recordWindow(f).prepare();
    QCOMPARE(recordWindow(f).palette().color(QPalette::Window), colour);
    const bool glows = markers.contains(Setting::AppearanceRecordWindow.path);
    for (const char *name : {"Save", "Novy", "Edit", "Konec"})
        QCOMPARE(control<GlassButton>(f, name)->glowColor() == QColor(255, 0, 0), glows);
}

void TestRecordWindow::fieldChecksOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("message"); // 0: none
    // Leaving the field with 7 shows 07 without a message. An out-of-range day, or the placeholder
    // 88 left as is, reverts to 88 with message 118.
    QTest::newRow("day 7") << "Datum_naroz_den" << "7" << "07" << 0;
    QTest::newRow("day 32") << "Datum_naroz_den" << "32" << "88" << 118;
    QTest::newRow("day left as placeholder") << "Datum_naroz_den" << "88" << "88" << 118;
    QTest::newRow("month 1") << "Datum_naroz_mesic" << "1" << "01" << 0;
    QTest::newRow("month 13") << "Datum_naroz_mesic" << "13" << "88" << 119;
    QTest::newRow("year 198") << "Datum_naroz_rok" << "198" << "8888" << 120;
    // An eight-digit phone number and an e-mail address without a dot are cleared, with messages
    // 123 and 124. The nine-digit number typed elsewhere is accepted.
    QTest::newRow("phone eight digits") << "Telefon" << "12345678" << "" << 123;
    QTest::newRow("e-mail without dot") << "Email" << "ab@cd" << "" << 124;
    QTest::newRow("e-mail") << "Email" << "a@b.c" << "a@b.c" << 0;
}

void TestRecordWindow::fieldChecksOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, message);
    WindowsFixture f;
    f.start();
    startNewClient(f);
    QLineEdit *edit = control(f, qPrintable(field));
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    edit->setText(typed);

    QTest::keyClick(edit, Qt::Key_Tab); // the user leaves the field
    // Processing events lets any check queued by the focus change run before the field is
    // inspected.
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), shown);
    QCOMPARE(f.env.dialogs.infos, message ? QStringList{czech(message)} : QStringList());
    // Focus goes back into the field only when the value was refused. An accepted value lets Tab
    // move on.
    QCOMPARE(QApplication::focusWidget() == edit, message != 0); // back into a refused field
}

void TestRecordWindow::enterMovesAlongTheChain()
{
    WindowsFixture f;
    f.start();
    startNewClient(f);
    typeSampleClient(f);
    // The order Return follows through the form. It ends on Save, which is reached only after all
    // twelve fields.
    const char *chain[] = {"Jmeno",     "Prijmeni",  "JmenoFix",  "Datum_naroz_den", "Datum_naroz_mesic",
                           "Datum_naroz_rok", "Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2",
                           "Telefon",   "Email",     "Save"};
    QWidget *at = control(f, chain[0]);
    QCOMPARE(QApplication::focusWidget(), at);
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QTest::keyClick(at, Qt::Key_Return);
        // Looked up as a plain QWidget, because the last name in the chain is a GlassButton, not a
        // line edit.
        at = recordWindow(f).findChild<QWidget *>(chain[i]);
        QCOMPARE(QApplication::focusWidget(), at);
    }
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestRecordWindow::onlyIdentityChangesEnableSave_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("enables");
    // Names and birth date make up the identity and enable Save. Address, notes, phone and e-mail
    // do not.
    for (const char *name :
         {"Jmeno", "Prijmeni", "JmenoFix", "Datum_naroz_den", "Datum_naroz_mesic", "Datum_naroz_rok"})
        QTest::newRow(name) << name << true;
    for (const char *name : {"Bydliste1", "Bydliste2", "Poznamka1", "Poznamka2", "Telefon", "Email"})
        QTest::newRow(name) << name << false;
}

void TestRecordWindow::onlyIdentityChangesEnableSave()
{
    QFETCH(QString, field);
    QFETCH(bool, enables);
    WindowsFixture f;
    f.start();
    startNewClient(f);
    QVERIFY(!control<GlassButton>(f, "Save")->isEnabled());
    control(f, qPrintable(field))->setText("1");
    QCOMPARE(control<GlassButton>(f, "Save")->isEnabled(), enables);
}

void TestRecordWindow::newClientIsWrittenAndLoaded_data()
{
    QTest::addColumn<QStringList>("typed"); // surname, first name, letter, day, month, year
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QStringList>("lines"); // 1, 2, 3, 10, 11, 13, 14, 15
    QTest::newRow("code page") << QStringList{u"Nováková"_qs, "Jana", "", "05", "03", "1975"} << false
                               << QStringList{u"Nováková"_qs, "Jana", "05.03.1975", "", u"Nováková Jana 05031975"_qs,
                                              u"Nováková Jana 1975"_qs, "FNovJ", "197503051"};
    QTest::newRow("ascii") << QStringList{u"Nováková"_qs, "Jana", "", "05", "03", "1975"} << true
                           << QStringList{u"Nováková"_qs, "Jana", "05.03.1975", "", "Novakova Jana 05031975",
                                          "Novakova Jana 1975", "FNovJ", "197503051"};
    // Only the first letter of "BC" is kept. The prefix is F, the surname's first three letters,
    // the first name's initial and that letter: F+Nov+J+B gives FNovJB. The results name is the
    // birth date as year, month, day plus suffix 1.
    QTest::newRow("letter") << QStringList{u"Nováková"_qs, "Jana", "BC", "05", "03", "1975"} << false
                            << QStringList{u"Nováková"_qs, "Jana", "05.03.1975", "B", u"Nováková Jana B 05031975"_qs,
                                           u"Nováková Jana B 1975"_qs, "FNovJB", "197503051"};
    // Empty and blank names are stored as X. The placeholder date is stored as 88.88.8888 and
    // gives the results base 888888881.
    QTest::newRow("no names, no date") << QStringList{"", "   ", "", "88", "88", "8888"} << false
                                       << QStringList{"X", "X", "88.88.8888", "", "X X 88888888", "X X 8888", "FXX",
                                                      "888888881"};
}

void TestRecordWindow::newClientIsWrittenAndLoaded()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, ascii);
    QFETCH(QStringList, lines);
    WindowsFixture f;
    // With the AsciiNames flag, the file name and the derived names lose their accents. The
    // surname line keeps them.
    if (ascii)
        f.env.putFlag(Setting::AsciiNames.path);
    f.start();
    startNewClient(f);
    type(f, {{"Prijmeni", typed[0]}, {"Jmeno", typed[1]}, {"JmenoFix", typed[2]}, {"Datum_naroz_den", typed[3]},
             {"Datum_naroz_mesic", typed[4]}, {"Datum_naroz_rok", typed[5]}, {"Bydliste1", u"Ул. Мира 5"_qs},
             {"Telefon", "123456789"}, {"Email", "jana@example.cz"}});
    QVERIFY(control<GlassButton>(f, "Save")->isEnabled());
    recordWindow(f).save();

    const QString path = RegisterDirectory + lines[4] + ".txt";
    // A record has 25 lines. Lines not set here are expected empty.
    QStringList expected(25);
    expected[0] = lines[0];
    expected[1] = lines[1];
    expected[2] = lines[2];
    // The Cyrillic address typed into the form is stored in Latin letters.
    expected[3] = "Ul. Mira 5";
    // The fourth-line-from-ten slot, the ninth line, holds the save day in the locale's short date
    // format, taken from the fixture clock.
    expected[8] = LocaleFormat::shortDate(QDate(2026, 3, 10));
    expected[9] = lines[3];
    expected[10] = lines[4];
    expected[12] = lines[5];
    expected[13] = lines[6];
    expected[14] = lines[7];
    expected[15] = "123456789";
    expected[16] = "jana@example.cz";
    // Each line ends in CRLF, so splitting the decoded file leaves one empty string after the last
    // line.
    QCOMPARE(CodePage::decode(f.env.get(path)).split("\r\n"), expected + QStringList{""});
    QCOMPARE(f.env.get(path), CodePage::encodeLines(expected));
    QCOMPARE(control(f, "Prijmeni")->text(), lines[0]); // the form shows what was stored
    QCOMPARE(control(f, "JmenoFix")->text(), lines[3]);

    // Handed over and loaded by the main window.
    QVERIFY(!recordWindow(f).isVisible());
    QVERIFY(!control<GlassButton>(f, "Save")->isHidden());
    QCOMPARE(f.client.recordPath(), path);
    QCOMPARE(f.client.savedInRecordWindow(), quint8(1));
    // The main window takes over the saved record. The results file, named from the fifteenth line
    // with ".scp", already exists after the save.
    QCOMPARE(f.client.resultsPath(), Dirs::clientDataFile(lines[7], ".scp"));
    QVERIFY(f.env.files().exists(f.client.resultsPath()));
    QCOMPARE(f.main().findChild<QLineEdit *>("Prijmeni")->text(), lines[0]);
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestRecordWindow::clientsOfOneBirthDateAreNumbered()
{
    WindowsFixture f;
    f.start();
    // Two new clients with the same birth date are saved in turn. The first gets results suffix 1,
    // the second suffix 2.
    for (const char *first : {"Jana", "Eva"}) {
        startNewClient(f);
        typeSampleClient(f);
        control(f, "Jmeno")->setText(first);
        recordWindow(f).save();
    }
    QCOMPARE(f.env.files().readLines(RecordPath)->at(14), QString("197503051"));
    QCOMPARE(f.env.files().readLines(RegisterDirectory + u"Nováková Eva 05031975.txt"_qs)->at(14),
             QString("197503052"));
}

void TestRecordWindow::sameNewClientDoesNotOverwrite()
{
    WindowsFixture f;
    ClientRecord inPraha = sampleClient();
    inPraha.address1 = "Praha";
    // An existing record with the same identity and another address. Saving the same new client
    // must load that record rather than overwrite it.
    f.env.putLines(RecordPath, clientRecordLines(inPraha));
    f.start();
    const QByteArray before = f.env.get(RecordPath);
    startNewClient(f);
    typeSampleClient(f);
    control(f, "Bydliste1")->setText("Brno");
    recordWindow(f).save();

    QCOMPARE(f.env.get(RecordPath), before);
    QCOMPARE(f.client.recordPath(), RecordPath);
    QCOMPARE(f.main().findChild<QLineEdit *>("Bydliste1")->text(), QString("Praha"));
}

void TestRecordWindow::editOfAddressRewritesTheSameFile()
{
    WindowsFixture f;
    editSampleClient(f);
    ClientRecordWindow &w = recordWindow(f);
    QVERIFY(w.isVisible());
    QVERIFY(w.isEditing());
    QCOMPARE(control(f, "Prijmeni")->text(), u"Nováková"_qs);
    // Opening for editing puts focus on the first note field. Save is enabled at once, without any
    // change.
    QCOMPARE(w.focusWidget(), control(f, "Poznamka1"));
    QVERIFY(control<GlassButton>(f, "Save")->isEnabled());
    control(f, "Bydliste1")->setText("Brno");
    w.save();

    // An address change is not an identity change. The same single file is rewritten, with the new
    // address and the save day.
    QVERIFY(!w.identityChanged());
    QCOMPARE(f.env.files().fileNames(RegisterDirectory), QStringList{u"Nováková Jana 05031975.txt"_qs});
    QStringList expected = clientRecordLines(sampleClient());
    expected[3] = "Brno";
    expected[8] = LocaleFormat::shortDate(QDate(2026, 3, 10));
    QCOMPARE(*f.env.files().readLines(RecordPath), expected);
    QCOMPARE(f.client.recordPath(), RecordPath);
}

void TestRecordWindow::renameKeepsResultsNameAndRemovesOldFile()
{
    WindowsFixture f;
    editSampleClient(f);
    // Changing the surname renames the file and the derived names. The old file disappears, and
    // the results base name stays 197503051, so the measurements stay linked.
    control(f, "Prijmeni")->setText(u"Dvořáková"_qs);
    recordWindow(f).save();

    const QString renamed = RegisterDirectory + u"Dvořáková Jana 05031975.txt"_qs;
    QVERIFY(recordWindow(f).identityChanged());
    QCOMPARE(f.env.files().fileNames(RegisterDirectory), QStringList{u"Dvořáková Jana 05031975.txt"_qs});
    const QStringList lines = *f.env.files().readLines(renamed);
    QCOMPARE(lines[10], u"Dvořáková Jana 05031975"_qs);
    QCOMPARE(lines[12], u"Dvořáková Jana 1975"_qs);
    QCOMPARE(lines[13], QString("FDvoJ"));
    QCOMPARE(lines[14], QString("197503051"));
    QCOMPARE(f.client.recordPath(), renamed);
}

void TestRecordWindow::namesOutsideTheCodePageNameOneFile_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("recordName");
    // Letters outside the code page are replaced in the file name, for example ñ becomes n, and Ø
    // and å become OE and aa.
    QTest::newRow("Spanish") << u"Muñoz"_qs << "Ana" << "Munoz Ana 07041988";
    QTest::newRow("Ukrainian") << u"Їжак"_qs << u"Ірина"_qs << u"Ižak Irina 07041988"_qs;
    QTest::newRow("Norwegian") << u"Ødegård"_qs << u"Øystein"_qs << "OEdegaard OEystein 07041988";
}

// The file on disk, its line 11 and the hand-over files name one file, which reopens at the next
// start and stays the only record after an edit.
void TestRecordWindow::namesOutsideTheCodePageNameOneFile()
{
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    QFETCH(QString, recordName);
    const QString path = RegisterDirectory + recordName + ".txt";
    WindowsFixture f;
    // The OpenLast flag makes the restarted program reopen the client named in the current-record
    // files.
    f.env.putFlag(Setting::OpenLast.path);
    f.start();
    startNewClient(f);
    type(f, {{"Prijmeni", surname}, {"Jmeno", firstName}, {"Datum_naroz_den", "07"}, {"Datum_naroz_mesic", "04"},
             {"Datum_naroz_rok", "1988"}});
    recordWindow(f).save();

    QCOMPARE(f.env.files().fileNames(RegisterDirectory), QStringList{recordName + ".txt"});
    QCOMPARE(f.env.files().readLines(path)->at(10), recordName);
    QCOMPARE(*f.env.files().readLines(Setting::CurrentRecord.path), QStringList{path});
    QCOMPARE(*f.env.files().readLines(Setting::CurrentRecordShared.path), QStringList{path});
    QCOMPARE(f.client.recordPath(), path);

    f.restart();
    f.main().reopenLastClientLater();
    QCOMPARE(f.client.recordPath(), path);
    QVERIFY(f.env.files().exists(Setting::CurrentRecord.path));
    QVERIFY(f.client.resultsPath().endsWith("198804071.scp"));

    // Editing after the restart rewrites the same single file and keeps the results suffix 1,
    // which shows the reopened record was matched to its own file.
    f.main().editClient();
    control(f, "Bydliste1")->setText("Brno");
    recordWindow(f).save();
    QCOMPARE(f.env.files().fileNames(RegisterDirectory), QStringList{recordName + ".txt"});
    QCOMPARE(f.env.files().readLines(path)->at(3), QString("Brno"));
    QCOMPARE(f.env.files().readLines(path)->at(14), QString("198804071"));
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestRecordWindow::refusedSavesWriteNothing_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("named");
    // The rows are saving the sample client under the other existing client's name, a surname made
    // of path parts, a date whose numbers are all used, and names with no Latin letters. named is
    // the text the refusal message must contain.
    QTest::newRow("onto another client") << true << u"Nováková"_qs << "Eva" << u"Nováková Eva 05031975"_qs;
    QTest::newRow("unsafe surname") << false << "..\\..\\DuzIdUzu9\\x" << "Jana" << "..\\..\\DuzIdUzu9\\x";
    QTest::newRow("all numbers taken") << false << "Nový" << "Petr" << "19750305";
    QTest::newRow("no plain letters") << false << u"王"_qs << u"芳"_qs << u"芳 王"_qs;
}

void TestRecordWindow::refusedSavesWriteNothing()
{
    QFETCH(bool, edit);
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    QFETCH(QString, named);
    WindowsFixture f;
    // The other client's record and results files for suffixes 1 through 255 of the shared birth
    // date leave no number free for the "all numbers taken" row.
    f.env.putLines(SameBirthDatePath, clientRecordLines(sameBirthDateClient()));
    for (int n = 1; n <= 255; ++n)
        f.env.putFlag(Dirs::clientDataFile("19750305" + QString::number(n), ".scp"));
    if (edit) {
        editSampleClient(f);
    } else {
        f.start();
        startNewClient(f);
        typeSampleClient(f);
    }
    const QString current = f.client.recordPath();
    const QStringList files = f.env.files().fileNames(RegisterDirectory);
    const QByteArray otherBefore = f.env.get(SameBirthDatePath), sampleBefore = f.env.get(RecordPath);
    type(f, {{"Prijmeni", surname}, {"Jmeno", firstName}});
    recordWindow(f).save();

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY2(f.env.dialogs.infos[0].contains(named), qPrintable(f.env.dialogs.infos[0]));
    QCOMPARE(f.env.files().fileNames(RegisterDirectory), files);
    QCOMPARE(f.env.get(SameBirthDatePath), otherBefore);
    QCOMPARE(f.env.get(RecordPath), sampleBefore);
    // The file the path-like surname would have produced must not exist.
    QVERIFY(!f.env.files().exists("C:\\DuzIdUzu9\\x Jana 05031975.txt"));
    QCOMPARE(f.client.recordPath(), current);
    // After a refusal the window stays open with Save visible, so the form can be corrected and
    // saved again.
    QVERIFY(recordWindow(f).isVisible()); // the user can correct the form
    QVERIFY(!control<GlassButton>(f, "Save")->isHidden());
}

void TestRecordWindow::animalMode()
{
    WindowsFixture f;
    f.start();
    startNewClient(f);
    // The animal button creates or removes the Animal flag file, and the label switches between
    // catalogue texts 30 and 29.
    control<GlassButton>(f, "Zvire")->click();
    QVERIFY(f.env.files().exists(Setting::Animal.path));
    QCOMPARE(control<QLabel>(f, "PersonL")->text(), czech(30));
    control<GlassButton>(f, "Zvire")->click();
    QVERIFY(!f.env.files().exists(Setting::Animal.path));
    QCOMPARE(control<QLabel>(f, "PersonL")->text(), czech(29));

    // An animal's record says so in line 8; New goes back to a person.
    recordWindow(f).toggleAnimalMode();
    type(f, {{"Prijmeni", "Pes"}, {"Jmeno", "Rex"}});
    recordWindow(f).save();
    QCOMPARE(f.env.files().readLines(RegisterDirectory + "Pes Rex 88888888.txt")->at(7), QString("A"));
    QCOMPARE(f.main().findChild<QLabel *>("PersonL")->text(), czech(30));
    // Starting a new client removes the Animal flag, so each new record starts as a person.
    f.main().newClient();
    QVERIFY(!f.env.files().exists(Setting::Animal.path));
    QCOMPARE(control<QLabel>(f, "PersonL")->text(), czech(29));
}

void TestRecordWindow::deleteRefusesCurrentRecord()
{
    WindowsFixture f;
    registerSampleClient(f.env);
    f.start();
    f.client.chooseRecord(RecordPath);
    // The current client's own record is offered for deletion. It is refused with message 56
    // before any question, and the file stays.
    f.env.dialogs.files.enqueue(RecordPath);
    f.main().deleteClient();

    QCOMPARE(f.env.dialogs.fileDialogs, QStringList{RegisterDirectory + "|*.txt"});
    QCOMPARE(f.env.dialogs.infos, QStringList{czech(56)});
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QVERIFY(f.env.files().exists(RecordPath));
    QVERIFY(!recordWindow(f).isVisible());
}

void TestRecordWindow::deleteRemovesClientFiles_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void TestRecordWindow::deleteRemovesClientFiles()
{
    QFETCH(bool, yes);
    WindowsFixture f;
    const QString chosen = RecordPath;
    registerSampleClient(f.env);
    f.env.putLines(SameBirthDatePath, clientRecordLines(sameBirthDateClient()));
    QStringList results;
    // Each client gets results files with three extensions. Deleting the sample client removes its
    // three and leaves the other client's three, so the count is 3 on Yes and 6 on No.
    for (const char *extension : {".dat", ".dtt", ".scp"}) {
        results << Dirs::clientDataFile("197503051", extension);
        f.env.putFlag(results.last());
        f.env.putFlag(Dirs::clientDataFile("197503052", extension));
    }
    f.start();
    f.env.dialogs.files.enqueue(chosen);
    f.env.dialogs.answers.enqueue(yes);
    f.main().deleteClient();

    // The confirmation names the client and then adds catalogue text 2040. It is asked once,
    // whatever the answer.
    QCOMPARE(f.env.dialogs.questions, QStringList{u"Nováková Jana: "_qs + czech(2040)});
    QCOMPARE(f.env.files().exists(RecordPath), !yes);
    for (const QString &path : results)
        QCOMPARE(f.env.files().exists(path), !yes);
    QVERIFY(f.env.files().exists(SameBirthDatePath));
    QCOMPARE(f.env.files().fileNames(Dirs::ClientData).size(), yes ? 3 : 6);
    QVERIFY(f.env.dialogs.infos.isEmpty());
    QVERIFY(!recordWindow(f).isVisible());
}

void TestRecordWindow::deleteRefusesWhatIsNotItsOwn_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<QStringList>("chosenLines");
    QTest::addColumn<int>("message");
    // A copy names the original in line 11: deleting by it would remove the original's files.
    QTest::newRow("stray copy") << "copy.txt" << clientRecordLines(sampleClient()) << int(Problem::DeleteStrayCopy);
    // Another record naming the open client's results file would delete its measurements.
    ClientRecord sharingResults = sameBirthDateClient();
    sharingResults.resultsBaseName = sampleClient().resultsBaseName;
    QTest::newRow("current client's results")
        << u"Nováková Eva 05031975.txt"_qs << clientRecordLines(sharingResults) << int(Problem::DeleteCurrentResults);
}

void TestRecordWindow::deleteRefusesWhatIsNotItsOwn()
{
    QFETCH(QString, chosenName);
    QFETCH(QStringList, chosenLines);
    QFETCH(int, message);
    WindowsFixture f;
    const QString chosen = RegisterDirectory + chosenName;
    registerSampleClient(f.env);
    // The chosen file is written before start, so it sits in the register next to the sample
    // record.
    f.env.putLines(chosen, chosenLines);
    f.start();
    f.env.dialogs.files.enqueue(RecordPath);
    // openClient takes the queued sample record, making its results file the current one that the
    // second row's record also names.
    f.main().openClient(); // the sample client is the current one, with her results file
    const QString results = Dirs::clientDataFile("197503051", ".scp");
    QVERIFY(f.env.files().exists(results));
    const QStringList registerFiles = f.env.files().fileNames(RegisterDirectory);
    const QStringList dataFiles = f.env.files().fileNames(Dirs::ClientData);

    f.env.dialogs.files.enqueue(chosen);
    f.env.dialogs.answers.enqueue(true);
    f.main().deleteClient();

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    // The message must start with the catalogue text's part before %1, followed by the chosen
    // path.
    QVERIFY(f.env.dialogs.infos[0].startsWith(czech(message).section("%1", 0, 0) + chosen));
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QCOMPARE(f.env.files().fileNames(RegisterDirectory), registerFiles);
    QCOMPARE(f.env.files().fileNames(Dirs::ClientData), dataFiles);
}

void TestRecordWindow::craftedRecordIsRefused_data()
{
    QTest::addColumn<QString>("line11");
    QTest::addColumn<QString>("line15");
    QTest::addColumn<QString>("victim"); // what the crafted line aims at
    // Each row puts a path-like value into the record's eleventh or fifteenth line. victim is the
    // existing file or folder the value points at, which must survive.
    QTest::newRow("record outside") << "..\\..\\DuzIdUzu9\\dLangv" << "197503051" << Setting::Language.path;
    QTest::newRow("results outside") << sampleClient().recordBaseName << "..\\dLangv" << "C:\\DuzIdUzu9\\dLangv.dat";
    QTest::newRow("record with drive") << "C:\\DuzIdUzu9\\dLangv" << "197503051" << Setting::Language.path;
    QTest::newRow("parent as record") << ".." << "197503051" << RegisterDirectory;
}

void TestRecordWindow::craftedRecordIsRefused()
{
    QFETCH(QString, line11);
    QFETCH(QString, line15);
    QFETCH(QString, victim);
    WindowsFixture f;
    const QString crafted = RegisterDirectory + "crafted.txt";
    ClientRecord craftedRecord = sampleClient();
    craftedRecord.recordBaseName = line11;
    craftedRecord.resultsBaseName = line15;
    f.env.putLines(crafted, clientRecordLines(craftedRecord));
    // The Language setting file is created so that the rows aiming at it have a real file whose
    // survival can be checked.
    f.env.put(Setting::Language.path, QByteArray(4, '\0'));
    f.start();
    const QStringList dataFiles = f.env.files().fileNames(Dirs::Data);

    // Delete: a clear message, no question, nothing deleted.
    f.env.dialogs.files.enqueue(crafted);
    f.env.dialogs.answers.enqueue(true);
    f.main().deleteClient();
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos[0].contains(crafted));
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QVERIFY(f.env.files().exists(victim));
    QVERIFY(f.env.files().exists(crafted));

    // Edit: the form is not filled from it.
    f.env.dialogs.infos.clear();
    f.env.dialogs.files.enqueue(crafted);
    f.main().newClient();
    // chooseAndLoadRecord takes the queued crafted file. Refusing it shows one message, leaves the
    // form empty and out of editing mode, and changes no file under Data.
    recordWindow(f).chooseAndLoadRecord();
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(!recordWindow(f).isEditing());
    QVERIFY(control(f, "Prijmeni")->text().isEmpty());
    QCOMPARE(f.env.files().fileNames(Dirs::Data), dataFiles);
}

// QTEST_MAIN supplies main(), and the .moc include builds the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
