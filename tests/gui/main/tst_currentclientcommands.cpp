// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/text/Catalogue.h"
#include "core/files/CodePage.h"
#include "core/text/DateTimeValue.h"
#include "core/text/MessageNumbers.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/settings/SettingsWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace orvex;
using namespace orvex::test;

namespace {

// Looks up a catalogue text in language 0. That is the language the main window shows when no
// language file is stored, so the expected captions and messages match a window started with
// default settings.
QString czech(int index)
{
    return Catalogue::instance().text(index, 0);
}

// The client's record, and the main window started over it.
void startWith(WindowsFixture &f, const ClientRecord &record = sampleClient())
{
    // The record file must exist before start(), because the fixture's main window only reads it
    // later, when the user opens it through the queued file dialog answer in openSampleClient.
    f.env.putLines(RecordPath, clientRecordLines(record));
    f.start();
}

// The user opens the sample client with Open.
void openSampleClient(WindowsFixture &f)
{
    // The queued path answers the next file dialog, so openClient() picks this record without a
    // real dialog. Every call needs its own entry, because each open takes one answer from the
    // queue.
    f.env.dialogs.files.enqueue(RecordPath);
    f.main().openClient();
}

} // namespace

class TestCurrentClient : public QObject
{
    Q_OBJECT

private slots:
    void openWithoutResultsFile();
    void openWithResultsFile();
    void repairNumbersMarkedResultsName_data();
    void repairNumbersMarkedResultsName();
    void animalRecordLowersSensitivity_data();
    void animalRecordLowersSensitivity();
    void editAsksForRecordOnlyWithoutCurrentClient_data();
    void editAsksForRecordOnlyWithoutCurrentClient();
    void startupReopensLastClient();
    void damagedResultsFileIsLeftAlone();
    void missingRecordEndsCurrentClient();
    void craftedRecordIsNotLoaded_data();
    void craftedRecordIsNotLoaded();
    void nothingToLoad();
    void settingsWindow();
};

void TestCurrentClient::openWithoutResultsFile()
{
    WindowsFixture f;
    // These four files are planted so that the check below can prove that opening a client removes
    // them. Animal is checked as well, but it is never planted here, so it must simply not be
    // created.
    f.env.putLines(Setting::LastExport.path, {"x"});
    f.env.putFlag(Setting::FrequencyEdit.path);
    f.env.putFlag(Setting::LikeLast.path);
    // Every optional field is filled so that each name field and each hand-over path below has a
    // known, non-empty expected value.
    ClientRecord filledIn = sampleClient(); // every field the main window shows
    filledIn.address1 = "Praha";
    filledIn.letter = "B";
    filledIn.recordBaseName = u"Nováková Jana B 05031975"_qs;
    filledIn.exportSubdir = u"Nováková Jana B 1975"_qs;
    filledIn.exportPrefix = "FNovJB";
    filledIn.phone = "123456789";
    filledIn.email = "jana@example.cz";
    startWith(f, filledIn);
    openSampleClient(f);

    // The open dialog is started in the register directory, and it is the only client-finder call
    // made.
    QCOMPARE(f.env.dialogs.clientFinders, QStringList{RegisterDirectory});
    QVERIFY(f.env.dialogs.infos.isEmpty());
    QVERIFY(f.client.openedWithOpen());
    // With a client open, every client command and the scan button Tlacitko are enabled; in a
    // fresh start only the client commands and the settings are.
    for (const char *name : {"Otevrit", "Novy", "BtDelete", "EditN", "Konec", "Tlacitko"})
        QVERIFY2(f.control<GlassButton>(name)->isEnabled(), name);

    // The record in the name fields and the look.
    const std::pair<const char *, QString> shown[] = {
        {"Prijmeni", u"Nováková"_qs}, {"Jmeno", "Jana"},   {"JmenoFix", "B"},    {"Datum_naroz_den", "05"},
        {"Datum_naroz_mesic", "03"},  {"Datum_naroz_rok", "1975"}, {"Bydliste1", "Praha"}, {"Telefon", "123456789"},
        {"Email", "jana@example.cz"},
    };
    for (const auto &[name, text] : shown)
        QCOMPARE(f.control<QLineEdit>(name)->text(), text);
    QCOMPARE(f.control<QLabel>("PersonL")->text(), czech(29));
    QCOMPARE(f.client.recordPath(), RecordPath);
    QCOMPARE(f.client.resultsPath(), ResultsPath);
    // The results name is built from the birth date as year, month and day, plus a running number.
    // 05031975 gives 1975 03 05, and number 1 gives 197503051.
    QCOMPARE(f.client.resultsBaseName(), QString("197503051"));
    QCOMPARE(f.client.exportSubdir(), u"Nováková Jana B 1975"_qs);
    QCOMPARE(f.client.exportPrefix(), QString("FNovJB"));
    QVERIFY(f.client.isPerson());
    // The step is shown as a phrase; its code stays in the trace.
    QCOMPARE(f.control<QLabel>("PocitdlSCAN")->text(), czech(Msg::StepCreatingResults));
    // The step label holds the phrase for the last step, but it is hidden once the step has
    // finished.
    QVERIFY(f.control<QLabel>("PocitdlSCAN")->isHidden());

    // The empty results file of a new client.
    QCOMPARE(f.env.files().size(ResultsPath), ResultsRecord::RecordSize);
    // A client without a results file gets a new one of exactly one record. It has no measurements
    // yet, and every slot is dated with the clock's current time.
    ResultsRecord record;
    QCOMPARE(ResultsFile::read(f.env.files(), ResultsPath, record).value(), ResultsFile::Found::Read);
    QCOMPARE(record.measurementCount(), 0);
    QCOMPARE(record.selection(1, 2), quint8(1));
    const double created = DateTimeValue::fromDateTime(f.env.clock.now());
    for (int slot = 1; slot <= ResultsRecord::Slots; ++slot) {
        QCOMPARE(record.date(slot), created);
        for (int band = 1; band <= ResultsRecord::Bands; ++band) {
            const int rows = ResultsRecord::BandCounts[band - 1];
            QCOMPARE(int(record.band(band, slot, rows, 1)), ResultsRecord::bandCode(band, rows));
            // Only slot 1 carries a row count for each band; the other slots count 0. The last row
            // of each band holds that band's code.
            QCOMPARE(int(record.band(band, slot, ResultsRecord::CountRow, 1)), slot == 1 ? rows : 0);
        }
    }

    // The hand-over files for the companion programs, in the code page with CR LF.
    const QByteArray recordLine = "C:\\OrvexTherapy\\ODBZ5\\Nov\xe1kov\xe1 Jana 05031975.txt\r\n";
    // The record path is written twice, once for the next start and once for the companion
    // programs. Both copies are code-page encoded with CR LF, so the accented letters of the name
    // are single bytes.
    QCOMPARE(f.env.get(Setting::CurrentRecord.path), recordLine);
    QCOMPARE(f.env.get(Setting::CurrentRecordShared.path), recordLine);
    QCOMPARE(f.env.get(Setting::CurrentResults.path), QByteArray("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp\r\n"));
    // Opening a client clears the markers that belonged to the previous client or export.
    for (const SettingFile &gone : {Setting::LastExport, Setting::FrequencyEdit, Setting::LikeLast, Setting::Animal})
        QVERIFY2(!f.env.files().exists(gone.path), qPrintable(gone.path));

    // New and Edit choose the client otherwise.
    f.main().newClient();
    // openedWithOpen() tells Open apart from New, Edit and a reopen at start-up. Any of these
    // other routes resets it.
    QVERIFY(!f.client.openedWithOpen());
}

void TestCurrentClient::openWithResultsFile()
{
    WindowsFixture f;
    startWith(f);
    ResultsRecord stored;
    // The stored record has two measurements; the second selection entry is set to 2 to show which
    // one is displayed.
    stored.makeEmpty(DateTimeValue::fromDateTime(f.env.clock.now()));
    stored.selection(1, 1) = 2;
    stored.selection(1, 2) = 2;
    stored.band(3, 2, 5, 2) = 77;
    QVERIFY(ResultsFile::write(f.env.files(), ResultsPath, stored).ok());
    openSampleClient(f);

    ResultsRecord read;
    QCOMPARE(ResultsFile::read(f.env.files(), ResultsPath, read).value(), ResultsFile::Found::Read);
    // After the open, the file is rewritten with the second selection entry set back to 1. The
    // measurement count and the band value 77 stay as they were.
    QCOMPARE(read.selection(1, 2), quint8(1)); // the newest measurement is shown
    QCOMPARE(read.measurementCount(), 2);
    QCOMPARE(read.band(3, 2, 5, 2), quint16(77));
    QCOMPARE(f.client.resultsRecord().selection(1, 2), quint8(1));
    QCOMPARE(f.client.resultsRecord().band(3, 2, 5, 2), quint16(77));
    QVERIFY(f.control<GlassButton>("Tlacitko")->isEnabled());
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestCurrentClient::repairNumbersMarkedResultsName_data()
{
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("repaired");
    QTest::newRow("first number free") << QString() << "197503051";
    QTest::newRow("results file taken") << "197503051.scp" << "197503052";
    QTest::newRow("older file taken") << "197503051.dat" << "197503052";
}

void TestCurrentClient::repairNumbersMarkedResultsName()
{
    QFETCH(QString, taken);
    QFETCH(QString, repaired);
    WindowsFixture f;
    if (!taken.isEmpty())
        f.env.putFlag(Dirs::ClientData + "\\" + taken);
    ClientRecord marked = sampleClient();
    marked.resultsBaseName = "19750305ErrorSoubAdrdat12345";
    startWith(f, marked);
    openSampleClient(f);

    // Index 14 is the record's fifteenth line, which holds the results name. The repaired name is
    // written back to the record file, not only kept in memory.
    QCOMPARE(f.env.files().readLines(RecordPath)->at(14), repaired);
    QCOMPARE(f.client.resultsBaseName(), repaired);
    QVERIFY(f.env.files().exists(Dirs::clientDataFile(repaired, ".scp")));
}

void TestCurrentClient::animalRecordLowersSensitivity_data()
{
    QTest::addColumn<QByteArray>("stored"); // datCSc.dat; empty: missing
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("animal");
    // The animal value is four fifths of the person value: 50 gives 40 and 100 gives 80. 12 ends
    // on 10, which is also the lowest value of the scroll bar.
    QTest::newRow("default") << QByteArray() << 50 << 40;
    QTest::newRow("12") << QByteArray(1, 12) << 12 << 10;
    QTest::newRow("100") << QByteArray(1, 100) << 100 << 80;
}

void TestCurrentClient::animalRecordLowersSensitivity()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, person);
    QFETCH(int, animal);
    WindowsFixture f;
    if (!stored.isEmpty())
        f.env.put(Setting::Sensitivity.path, stored);
    const QString dogPath = RegisterDirectory + "Pes Rex 88888888.txt";
    ClientRecord dog = sampleClient();
    dog.surname = "Pes";
    dog.firstName = "Rex";
    dog.animal = true;
    dog.recordBaseName = "Pes Rex 88888888";
    dog.resultsBaseName = "888888881";
    f.env.putLines(dogPath, clientRecordLines(dog));
    // The main window starts over the sample person's record. The dog's record sits beside it, so
    // both can be opened in turn.
    startWith(f);

    f.env.dialogs.files.enqueue(dogPath);
    f.main().openClient();
    // Opening an animal writes the Animal marker for the companion programs, switches the caption,
    // and lowers the sensitivity slider.
    QVERIFY(f.env.files().exists(Setting::Animal.path));
    QVERIFY(!f.client.isPerson());
    QCOMPARE(f.control<QLabel>("PersonL")->text(), czech(30));
    QCOMPARE(f.control<QScrollBar>("nastav_citlivost")->value(), animal);

    // Opening a person afterwards removes the marker and restores both the caption and the stored
    // sensitivity. The animal setting does not stay behind.
    openSampleClient(f);
    QVERIFY(!f.env.files().exists(Setting::Animal.path));
    QCOMPARE(f.control<QLabel>("PersonL")->text(), czech(29));
    QCOMPARE(f.control<QScrollBar>("nastav_citlivost")->value(), person);
}

void TestCurrentClient::editAsksForRecordOnlyWithoutCurrentClient_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("no current client") << false;
    QTest::newRow("current client") << true;
}

void TestCurrentClient::editAsksForRecordOnlyWithoutCurrentClient()
{
    QFETCH(bool, current);
    WindowsFixture f;
    startWith(f);
    if (current)
        openSampleClient(f);
    // The dialog log is cleared, so only the dialogs that Edit itself opens are compared.
    f.env.dialogs.fileDialogs.clear();
    f.env.dialogs.files.enqueue(RecordPath);
    f.main().editClient();

    ClientRecordWindow &record = f.windows().recordWindow();
    QVERIFY(record.isVisible());
    // With a current client, Edit loads it directly. Without one, it asks for a record in the
    // register directory with a *.txt filter, and the queued answer loads the sample record.
    QCOMPARE(f.env.dialogs.fileDialogs, current ? QStringList() : QStringList{RegisterDirectory + "|*.txt"});
    QVERIFY(record.isEditing()); // loaded either way
    QCOMPARE(record.findChild<QLineEdit *>("Prijmeni")->text(), u"Nováková"_qs);
    QVERIFY(!f.client.openedWithOpen());
}

void TestCurrentClient::startupReopensLastClient()
{
    WindowsFixture f;
    // OpenLast together with a stored record line makes start-up schedule the reopen on the
    // TimerOdlozZapsat timer instead of opening the client at once.
    f.env.putFlag(Setting::OpenLast.path);
    f.env.putLines(Setting::CurrentRecord.path, {RecordPath});
    startWith(f);
    QVERIFY(f.control<QTimer>("TimerOdlozZapsat")->isActive());
    // Until the delayed reopen runs, no client is current, so a scan cannot start.
    QVERIFY(!f.control<GlassButton>("Tlacitko")->isEnabled());

    // Calling the timer's handler directly stands in for the timeout. It stops the timer, loads
    // the record, and creates the missing results file.
    f.main().reopenLastClientLater();
    QVERIFY(!f.control<QTimer>("TimerOdlozZapsat")->isActive());
    QCOMPARE(f.control<QLineEdit>("Prijmeni")->text(), u"Nováková"_qs);
    QCOMPARE(f.client.resultsPath(), ResultsPath);
    QVERIFY(f.env.files().exists(ResultsPath));
    QVERIFY(f.control<GlassButton>("Tlacitko")->isEnabled());
    QVERIFY(!f.client.openedWithOpen());
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestCurrentClient::damagedResultsFileIsLeftAlone()
{
    WindowsFixture f;
    ClientRecord other = sampleClient();
    other.firstName = "Eva";
    other.recordBaseName = u"Nováková Eva 05031975"_qs;
    other.resultsBaseName = "197503052";
    const QString otherPath = RegisterDirectory + other.recordBaseName + ".txt";
    f.env.putLines(otherPath, clientRecordLines(other));
    startWith(f);
    f.env.dialogs.files.enqueue(otherPath);
    // Opening a valid client first makes Tlacitko enabled, so the check after the damaged open
    // shows that the damaged open disables it.
    f.main().openClient(); // a client that can be scanned
    QVERIFY(f.control<GlassButton>("Tlacitko")->isEnabled());

    // A results file of the wrong size is reported once with its path. It is left byte for byte as
    // it was, not replaced with an empty record.
    const QByteArray damaged("only part of a results file");
    f.env.put(ResultsPath, damaged);
    openSampleClient(f);
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos[0].contains(ResultsPath));
    QCOMPARE(f.env.get(ResultsPath), damaged);
    QVERIFY(!f.control<GlassButton>("Tlacitko")->isEnabled());
}

void TestCurrentClient::missingRecordEndsCurrentClient()
{
    WindowsFixture f;
    startWith(f);
    openSampleClient(f);
    QCOMPARE(*f.env.files().readLines(Setting::CurrentRecordShared.path), QStringList{RecordPath});
    // The record is removed between two opens of the same path, so the second open finds it gone.
    QVERIFY(f.env.files().erase(RecordPath).ok());
    openSampleClient(f);

    // One message is shown, the current client is dropped, and the start-up hand-over file is
    // removed. The shared hand-over file holds nothing.
    QCOMPARE(f.env.dialogs.infos, QStringList{czech(54)});
    QVERIFY(!f.env.files().exists(Setting::CurrentRecord.path));
    QCOMPARE(f.env.get(Setting::CurrentRecordShared.path), QByteArray()); // companions see no client
    QVERIFY(f.client.recordPath().isEmpty());
    QVERIFY(f.client.resultsPath().isEmpty());
    QVERIFY(f.client.resultsBaseName().isEmpty()); // a scan now cannot be booked to the previous client
}

void TestCurrentClient::craftedRecordIsNotLoaded_data()
{
    QTest::addColumn<QString>("line15");
    // One results name climbs out of the client data directory and the other is missing. Either
    // one makes the whole record refused.
    QTest::newRow("results name outside its directory") << "..\\..\\dLangv";
    QTest::newRow("no results name") << QString();
}

// The companion programs are never handed a client the main window refused.
void TestCurrentClient::craftedRecordIsNotLoaded()
{
    QFETCH(QString, line15);
    WindowsFixture f;
    // The shared hand-over file starts with another client, so the test shows that a refused open
    // clears it rather than leaving the earlier client visible.
    f.env.putLines(Setting::CurrentRecordShared.path, {RegisterDirectory + "Earlier Client 01011970.txt"});
    ClientRecord crafted = sampleClient();
    crafted.resultsBaseName = line15;
    startWith(f, crafted);
    openSampleClient(f);

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY(f.env.dialogs.infos[0].contains(RecordPath));
    // No results file is created, neither in the client data directory nor where the relative name
    // would lead.
    QVERIFY(f.env.files().fileNames(Dirs::ClientData).isEmpty());
    QVERIFY(!f.env.files().exists("C:\\DuzIdUzu9\\dLangv.scp"));
    QVERIFY(!f.env.files().exists("C:\\dLangv.scp"));
    QVERIFY(f.client.recordPath().isEmpty());
    QVERIFY(!f.env.files().exists(Setting::CurrentRecord.path)); // not reopened at the next start
    QCOMPARE(f.env.get(Setting::CurrentRecordShared.path), QByteArray());
    QVERIFY(!f.control<GlassButton>("Tlacitko")->isEnabled());
    // The refused record file itself is not deleted.
    QVERIFY(f.env.files().exists(RecordPath));
}

void TestCurrentClient::nothingToLoad()
{
    WindowsFixture f;
    f.start();
    // With no client to load, the message from the catalogue gets the placeholder text, no client
    // is made current, and no CurrentRecord file is left behind.
    f.main().loadClient();
    QCOMPARE(f.env.dialogs.infos,
             QStringList{f.main().catalogueText(Msg::NoClientToLoad).arg(QStringLiteral("NO Data Address to Read"))});
    QVERIFY(!f.control<GlassButton>("Tlacitko")->isEnabled());
    // No empty hand-over line that Edit or the next start would take for a current client.
    QVERIFY(!f.env.files().exists(Setting::CurrentRecord.path));
}

void TestCurrentClient::settingsWindow()
{
    WindowsFixture f;
    f.start();
    // The Adresar button opens the settings window.
    f.control<GlassButton>("Adresar")->click();
    QVERIFY(f.windows().settingsWindow().isVisible());
}

QTEST_MAIN(TestCurrentClient)
#include "tst_currentclientcommands.moc"
