// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SampleClient.h"
#include "support/WindowsFixture.h"
#include "core/clients/ClientRecordFile.h"
#include "core/text/Catalogue.h"
#include "core/text/DateTimeValue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/LocaleFormat.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/widgets/GlassButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

using namespace orvex;
using namespace orvex::test;

namespace {

// Rows at the top of each band list that are not findings. A list's count edit shows its row count
// minus these, so 10 rows show "4".
constexpr int HeaderLines = 6;

// Client commands that must be enabled again once a scan ends, whatever its outcome.
const char *const ClientCommands[] = {"Otevrit", "Novy", "BtDelete", "EditN", "Konec", "Adresar"};

// The band lists with their count edits, and the output list with its count.
const std::pair<const char *, const char *> Lists[] = {{"Frequency", "Cas_celk"},
                                                       {"Frequency2", "Cas_celk2"},
                                                       {"Frequency1", "Cas_celk1"},
                                                       {"Frequency3", "Cas_celk3"},
                                                       {"FrequencyOUT", "PocetNalezuOut"}};

// Loads the client as the user would: with Open, or as the record window's save does.
void load(WindowsFixture &f, bool withOpen)
{
    // With Open, RecordPath is queued in the fake file dialog so that openClient takes it without
    // prompting. Otherwise the record is chosen directly and loaded as the record window's save
    // does.
    if (withOpen) {
        f.env.dialogs.files.enqueue(RecordPath);
        f.main().openClient();
    } else {
        f.client.chooseRecord(RecordPath);
        f.main().loadClient();
    }
    // Either route must leave the scan button enabled, or no test here could press it.
    QVERIFY(f.control<GlassButton>("Tlacitko")->isEnabled());
    // Clears the load's messages so that later comparisons see only what the scan reports.
    f.env.dialogs.infos.clear();
}

void pressScan(WindowsFixture &f)
{
    // A real mouse click, so the scan runs through the button's own click handling.
    QTest::mouseClick(f.control<GlassButton>("Tlacitko"), Qt::LeftButton);
}

// Reads the results file afresh into a new record. qFatal ends the whole run if it cannot be read,
// since every later check depends on it.
std::unique_ptr<ResultsRecord> stored(const WindowsFixture &f)
{
    auto record = std::make_unique<ResultsRecord>();
    if (!ResultsFile::read(f.env.files(), ResultsPath, *record).ok())
        qFatal("the results file cannot be read");
    return record;
}

// Item texts from top to bottom.
QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Snapshots the lists in the order of Lists: the four band lists, then the output list.
QList<QStringList> allLists(const WindowsFixture &f)
{
    QList<QStringList> lists;
    for (const auto &[list, count] : Lists)
        lists << linesOf(f.control<QListWidget>(list));
    return lists;
}

// The state every scan must end in, refused or not: scan button disabled, client commands enabled
// again, and the scan counter label hidden and emptied.
void verifyUnlocked(const WindowsFixture &f)
{
    QVERIFY(!f.control<GlassButton>("Tlacitko")->isEnabled());
    for (const char *name : ClientCommands)
        QVERIFY2(f.control<GlassButton>(name)->isEnabled(), name);
    QVERIFY(f.control<QLabel>("PocitdlSCAN")->isHidden());
    QVERIFY(f.control<QLabel>("PocitdlSCAN")->text().isEmpty());
}

} // namespace

// Each slot builds its own fixture, so nothing carries from one test to the next.
class TestScan : public QObject
{
    Q_OBJECT

private slots:
    void firstScanStoresListsAndOpensTheAnalysis();
    void secondScanWithinTheGapIsRefused_data();
    void secondScanWithinTheGapIsRefused();
    void noResultsPathStoresNothingButEndsAsUsual();
    void damagedRegisterStopsTheScanAndUnlocks();
};

void TestScan::firstScanStoresListsAndOpensTheAnalysis()
{
    WindowsFixture f;
    f.env.put(Setting::Limit.path, QByteArray(1, char(30))); // every list gets findings
    // The limit is put before start so that start reads it.
    f.start();
    registerSampleClient(f.env);
    load(f, false);
    // An hour passes before the scan; the date checks below read the clock as it stands after
    // that.
    f.env.clock.advanceSeconds(3600);

    pressScan(f);

    // Exactly one message, catalogue text 51, and nothing else.
    QCOMPARE(f.env.dialogs.infos, QStringList{f.main().catalogueText(51)});
    const auto record = stored(f);
    // On disk: one measurement, selected in slot 1 and dated with the clock's current time.
    QCOMPARE(record->measurementCount(), 1);
    QCOMPARE(record->selectedSlot(), 1);
    QCOMPARE(record->date(1), DateTimeValue::fromDateTime(f.env.clock.now()));
    // The file holds the record in memory; only the analysis window's first-of-page byte (selectionBytes[1][3]),
    // set when it opened, waits for its next save.
    constexpr int SelectionBytes = 6;
    // Only the first selection row is compared, because the first-of-page byte differs.
    QCOMPARE(record->selection(1, 2), f.client.resultsRecord().selection(1, 2));
    // Compares from byte 6 to the end, i.e. RecordSize - 6 bytes on each side, so the pending
    // selection byte is left out.
    QCOMPARE(QByteArray(record->bytes() + SelectionBytes, ResultsRecord::RecordSize - SelectionBytes),
             QByteArray(f.client.resultsRecord().bytes() + SelectionBytes, ResultsRecord::RecordSize - SelectionBytes));

    for (const auto &[list, count] : Lists) {
        if (QByteArrayView(list) == "FrequencyOUT")
            continue; // a new measurement has no output list
        const int lines = f.control<QListWidget>(list)->count();
        // Each band list must show findings beyond its header, and its count edit must equal rows
        // minus HeaderLines.
        QVERIFY2(lines > HeaderLines, list);
        QCOMPARE(f.control<QLineEdit>(count)->text(), QString::number(lines - HeaderLines));
    }
    QCOMPARE(f.control<QListWidget>("FrequencyOUT")->count(), 0);
    // The heading is three spaces followed by the first 40 characters of the formatted date and
    // time.
    QCOMPARE(f.control<QLineEdit>("Edit4")->text(),
             QStringLiteral("   ") + LocaleFormat::dateTime(f.env.clock.now()).left(40));
    QCOMPARE(f.control<QLineEdit>("Datum_aktual")->text(), LocaleFormat::shortDate(f.env.clock.now().date()));

    // A successful scan opens the analysis window.
    QVERIFY(f.windows().analysisWindow().isVisible());
    // It opens on the new measurement.
    QCOMPARE(f.windows().analysisWindow().shownSlot(), 1);
    const QString heading = f.windows().analysisWindow().findChild<QLineEdit *>("Edit4")->text();
    QVERIFY2(heading.contains(LocaleFormat::dateTime(f.env.clock.now()).left(40)), qPrintable(heading));
    verifyUnlocked(f);
    // Analysis commands come on after a scan; export stays off.
    for (const char *name : {"GrafEdit", "FQToolopen", "FrequGENER"})
        QVERIFY2(f.control<GlassButton>(name)->isEnabled(), name);
    QVERIFY(!f.control<GlassButton>("ExportTl")->isEnabled());
}

void TestScan::secondScanWithinTheGapIsRefused_data()
{
    // The same refusal is tested after each of the two load routes.
    QTest::addColumn<bool>("withOpen");
    QTest::newRow("client chosen with Open") << true;
    QTest::newRow("client saved in the record window") << false;
}

void TestScan::secondScanWithinTheGapIsRefused()
{
    QFETCH(bool, withOpen);
    WindowsFixture f;
    f.start();
    registerSampleClient(f.env);
    load(f, withOpen);
    pressScan(f);
    // Hidden so that the check at the end can tell whether the refused scan reopened it.
    f.windows().analysisWindow().hide();

    // Only five minutes after the first scan, which the test expects to fall within the gap.
    f.env.clock.advanceSeconds(5 * 60);
    load(f, withOpen); // each load allows one scan
    // Snapshots of the file's bytes and of every list, so the refusal can be shown to change
    // neither.
    const QByteArray before = f.env.get(ResultsPath);
    const QList<QStringList> shown = allLists(f);

    pressScan(f);

    // Open gives catalogue text 107 alone; the record-window route appends 37 spaces and text 121.
    const QString refusal = withOpen
        ? f.main().catalogueText(107)
        : f.main().catalogueText(107) + QString(37, QLatin1Char(' ')) + f.main().catalogueText(121);
    QCOMPARE(f.env.dialogs.infos, QStringList{refusal});
    // The refused scan writes nothing.
    QCOMPARE(f.env.get(ResultsPath), before);
    QCOMPARE(allLists(f), shown); // the stored measurement again
    QVERIFY(!f.windows().analysisWindow().isVisible());
    verifyUnlocked(f);
}

// Without a results path the scan reports it, reads and stores nothing, and still finishes like a
// stored one, showing only its own measurement.
void TestScan::noResultsPathStoresNothingButEndsAsUsual()
{
    WindowsFixture f;
    f.start();
    registerSampleClient(f.env);
    // An earlier record whose selection(1, 1) of 2 is read back after the load as a measurement
    // count of 2.
    ResultsRecord earlier;
    earlier.makeEmpty(DateTimeValue::fromDateTime(f.env.clock.now()));
    earlier.selection(1, 1) = 2;
    QVERIFY(ResultsFile::write(f.env.files(), ResultsPath, earlier).ok());
    load(f, false);
    QCOMPARE(f.client.resultsRecord().measurementCount(), 2);
    // Snapshot taken after the load; the path is cleared only then, so the load still reads the
    // file and the scan finds no path.
    const QByteArray before = f.env.get(ResultsPath);
    f.client.setResultsPath(QString());

    pressScan(f);

    // Each says what happened and what to do, with its code for support.
    const auto notice = [&f](int index, const char *code) { return f.main().catalogueText(index).arg(QLatin1String(code)); };
    // Four messages in this order: two notices, the usual text 51, then the notice that no results
    // file is named.
    QCOMPARE(f.env.dialogs.infos,
             (QStringList{notice(Msg::ScanOnlyShown, "No Address DatKlCest 2"),
                          notice(Msg::ScanMeasurementNotStored, "No Address DatKlCest 3"), f.main().catalogueText(51),
                          notice(Msg::NoResultsFileNamed, "No Address DatKlCest 5")}));
    // The file is untouched.
    QCOMPARE(f.env.get(ResultsPath), before);
    QCOMPARE(f.client.resultsRecord().measurementCount(), 1); // the new one, none of the file's
    QVERIFY(f.windows().analysisWindow().isVisible());
    verifyUnlocked(f);
}

void TestScan::damagedRegisterStopsTheScanAndUnlocks()
{
    WindowsFixture f;
    f.start();
    // The register is damaged after the load, so loading still succeeds and the scan itself meets
    // it.
    registerSampleClient(f.env);
    load(f, false);
    // 100 bytes is one 96-byte record plus 4 left over.
    f.env.put(Setting::FreshScanRegister.path, QByteArray(100, '\1')); // not whole 96-byte records
    const QByteArray before = f.env.get(ResultsPath);

    pressScan(f);

    // One message, naming the register file.
    QCOMPARE(f.env.dialogs.infos.size(), 1);
    QVERIFY2(f.env.dialogs.infos.first().contains(QStringLiteral("customerSc.dat")),
             qPrintable(f.env.dialogs.infos.first()));
    QCOMPARE(f.env.get(ResultsPath), before);
    // The file still reads, with no measurement added.
    QCOMPARE(stored(f)->measurementCount(), 0);
    QVERIFY(!f.windows().analysisWindow().isVisible());
    verifyUnlocked(f);
}

// Generates main, which creates the application and runs every private slot in turn.
QTEST_MAIN(TestScan)
#include "tst_scan.moc"
