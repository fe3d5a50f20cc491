// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CodePage.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/Rounding.h"
#include "core/files/SettingFiles.h"
#include "core/text/TextHelpers.h"
#include "core/scan/ScanRegisterRecord.h"
#include "core/results/ResultsFile.h"
#include "core/scan/ScanProcedure.h"
#include "support/FailingDisk.h"
#include "support/TestEnvironment.h"

#include <QtEndian>
#include <QtTest>
#include <memory>

using namespace orvex;
using Record = ResultsRecord;

namespace {

// The client identity; ResultsPath is the results file that pathFor gives for it.
const QString Identity = QStringLiteral("197503051");
const QString ResultsPath = QStringLiteral("C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp");
const QDate Today(2026, 3, 10);

// The step names a first scan reports through the observer, in order; later tests compare against
// variants of this list.
const QStringList FirstScanSteps{"Check 3 Day", "Nov Dt Hod", "Check Hod", "Dt Read All", "VV Dt =0",
                                 "Start Scan more than 1", "SCAN", "SCAN Dt +"};

class RecordingObserver final : public ScanObserver
{
public:
    // Each callback only records what it receives, so tests can compare names, notices and traces
    // in order and count display clears.
    void step(const QString &name) override { steps << name; }
    void clearDisplay() override { ++clears; }
    void notice(const QString &text) override { notices << text; }
    void trace(const QString &text) override { traces << text; }

    QStringList steps;
    QStringList notices;
    QStringList traces;
    int clears = 0;
};

QByteArray bytesOf(const Record &record)
{
    return QByteArray(record.bytes(), Record::RecordSize);
}

QByteArray dayFile(const QDate &day)
{
    // Holds the day's midnight as a DateTimeValue in eight little-endian bytes, the form the tests
    // expect in the register-day file.
    QByteArray bytes(8, '\0');
    qToLittleEndian(DateTimeValue::fromDateTime(QDateTime(day, QTime(0, 0))), bytes.data());
    return bytes;
}

// A loaded client with an empty results file, as the client load leaves it, on a drive whose
// start-up created the empty fresh-scan register.
class Client
{
public:
    Client()
    {
        env.putFlag(Setting::FreshScanRegister.path);
        Record empty;
        // The empty record is dated now, written and then loaded, so resultsRecord starts equal to
        // the file.
        empty.makeEmpty(now());
        env.put(ResultsPath, bytesOf(empty));
        load();
    }

    // Converts the test clock's current time to the DateTimeValue form that records and registers
    // store.
    double now() const { return DateTimeValue::fromDateTime(env.clock.now()); }
    void load()
    {
        // Aborts the test unless the file is present and whole.
        QCOMPARE(*ResultsFile::read(env.files(), request.resultsPath, resultsRecord), ResultsFile::Found::Read);
    }

    Expected<ScanOutcome> run()
    {
        // Only the lists and the wait counter are reset per run; clears keeps counting across
        // runs.
        observer.steps.clear();
        observer.notices.clear();
        observer.traces.clear();
        env.waits.ticks_ = 0;
        // The procedure works on resultsRecord itself, so tests can check what it left in memory.
        return ScanProcedure(env.context().services(), observer).run(request, resultsRecord);
    }

    // A scan that must not fail.
    ScanOutcome scan()
    {
        const auto outcome = run();
        // qFatal stops the whole test run, naming the file of the error.
        if (!outcome)
            qFatal("The scan failed on %s", qPrintable(outcome.error().path));
        return *outcome;
    }

    std::unique_ptr<Record> stored() const
    {
        // Reads the file afresh into a separate record on the heap, so checks see what the scan
        // stored rather than what it left in memory.
        auto record = std::make_unique<Record>();
        if (!ResultsFile::read(env.files(), request.resultsPath, *record).ok())
            qFatal("The results file cannot be read");
        return record;
    }

    // Register sizes count records: each register record takes 96 bytes.
    qint64 size(const SettingFile &file) const { return env.files().size(file.path); }

    test::TestEnvironment env;
    RecordingObserver observer;
    ScanRequest request{Identity, ResultsPath, 50};
    Record resultsRecord;
};

} // namespace

class TestScanProcedure : public QObject
{
    Q_OBJECT

private slots:
    void firstScan();
    void repeatGap_data();
    void repeatGap();
    void secondScanVariesTheFirst();
    void freshAgainAfterADay();
    void twelveDayRule_data();
    void twelveDayRule();
    void dayRegisterStartsAnewAfterMidnight();
    void keepsAtMostM_data();
    void keepsAtMostM();
    void damagedFileStopsTheScan_data();
    void damagedFileStopsTheScan();
    void noClientIsRefusedWithNothingWritten();
    void fullDiskStopsTheScanWithEveryFileAsItWas_data();
    void fullDiskStopsTheScanWithEveryFileAsItWas();
    void notStored_data();
    void notStored();
    void trace_data();
    void trace();
    void pauses_data();
    void pauses();
    void identityIsCutTo80WhenStored();
};

void TestScanProcedure::firstScan()
{
    Client client;
    client.env.putLines(Setting::LastExport.path, {"C:\\export\\old.txt"});

    // LastExport is present before the scan, so the test can see a stored scan remove it.
    QCOMPARE(client.scan(), ScanOutcome::Stored);

    const auto stored = client.stored();
    // After a stored scan the record in memory equals the file.
    QCOMPARE(bytesOf(client.resultsRecord), bytesOf(*stored));
    QCOMPARE(stored->selection(1, 1), quint8(1));
    QCOMPARE(stored->selection(1, 2), quint8(1));
    QCOMPARE(stored->date(1), client.now());
    QCOMPARE(stored->out(1, 201, 1), 0.0);
    // Element 2 holds the measured strength. Row 1 of band 1 is 0, while band 4 rows are at least
    // 1.
    QCOMPARE(stored->band(1, 1, 1, 2), quint16(0));
    QVERIFY(stored->band(4, 1, 1, 2) >= 1);
    // Band 5's row count in row 1001 survives the measurement.
    QCOMPARE(stored->band(5, 1, 1001, 1), quint16(1000));
    QCOMPARE(client.observer.steps, FirstScanSteps);
    QCOMPARE(client.observer.clears, 1);
    QVERIFY(client.observer.notices.isEmpty());
    QVERIFY(!client.env.files().exists(Setting::LastExport.path));

    const QByteArray fresh = client.env.get(Setting::FreshScanRegister.path);
    // The fresh-scan register holds one 96-byte record with the identity and the scan time.
    QCOMPARE(fresh.size(), 96);
    QCOMPARE(ScanRegisterRecord::decode(fresh.constData()).identity, Identity);
    QCOMPARE(ScanRegisterRecord::decode(fresh.constData()).scanTime, client.now());
    // On the day's first scan the day register gets the same record.
    QCOMPARE(client.env.get(Setting::DayScanRegister.path), fresh);
    QCOMPARE(client.env.get(Setting::RegisterDay.path), dayFile(Today));
    // The text form of the day is its short date with separators turned to underscores, written as
    // encoded lines.
    QCOMPARE(client.env.get(Setting::RegisterDayText.path),
             CodePage::encodeLines({TextHelpers::separatorsToUnderscores(LocaleFormat::shortDate(Today))}));
}

void TestScanProcedure::repeatGap_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<bool>("accepted");

    // Under the default settings, the gap that refuses the same client lies between 10 and 20
    // minutes; another identity is not held back.
    QTest::newRow("same client after 10 minutes") << 10 << Identity << false;
    QTest::newRow("same client after 20 minutes") << 20 << Identity << true;
    QTest::newRow("other client after a minute") << 1 << QStringLiteral("19750305") << true;
}

void TestScanProcedure::repeatGap()
{
    QFETCH(int, minutes);
    QFETCH(QString, identity);
    QFETCH(bool, accepted);

    Client client;
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    client.request.resultsBaseName = identity;
    client.request.resultsPath = ResultsFile::pathFor(identity);
    // The other identity gets a copy of the stored file and is loaded, so only the identity and
    // the time differ from the first scan.
    client.env.put(client.request.resultsPath, client.env.get(ResultsPath));
    client.load();
    const QByteArray before = client.env.get(client.request.resultsPath);
    client.env.clock.advanceSeconds(minutes * 60);

    QCOMPARE(client.scan(), accepted ? ScanOutcome::Stored : ScanOutcome::Refused);
    QCOMPARE(client.stored()->selection(1, 1), quint8(accepted ? 2 : 1));
    // The day register gains a second 96-byte record only when the scan is accepted.
    QCOMPARE(client.size(Setting::DayScanRegister), qint64(accepted ? 192 : 96));
    if (!accepted) {
        QCOMPARE(client.env.get(client.request.resultsPath), before);
        QCOMPARE(bytesOf(client.resultsRecord), before);
        QCOMPARE(client.observer.steps,
                 (QStringList{"Check 3 Day", "Check Hod", "Dt Read All", "VVZat Dt Copy"}));
        QCOMPARE(client.observer.clears, 1); // the first scan's only
        QCOMPARE(client.env.waits.ticks_, 0);
    }
}

void TestScanProcedure::secondScanVariesTheFirst()
{
    Client client;
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    const auto first = client.stored();
    client.env.clock.advanceSeconds(20 * 60);

    QCOMPARE(client.scan(), ScanOutcome::Stored);
    const auto second = client.stored();
    QCOMPARE(client.size(Setting::FreshScanRegister), qint64(96)); // not a fresh scan
    QCOMPARE(second->selection(1, 1), quint8(2));
    // The first measurement moved to slot 2 with its date, and slot 1 holds the new date.
    QCOMPARE(second->date(2), first->date(1));
    QCOMPARE(second->date(1), client.now());
    int changed = 0;
    for (int b = 1; b <= Record::Bands; ++b) {
        for (int row = 1; row <= Record::BandRows; ++row) {
            // Slot 2 repeats every strength of the first measurement unchanged.
            QCOMPARE(second->band(b, 2, row, 2), first->band(b, 1, row, 2));
            const int v = first->band(b, 1, row, 2);
            const int s = second->band(b, 1, row, 2);
            changed += s != v;
            if (v >= 5) {
                // Strong rows of the new measurement keep the bounds of a varied one, and at least
                // one strength must differ.
                QVERIFY(s >= v - int(roundHalfEven(100 / 300.0 * (v - 4))));
                QVERIFY(s <= std::min(95, v + int(roundHalfEven(100 / 700.0 * (94 - v)))));
            }
        }
    }
    QVERIFY(changed > 0);
}

void TestScanProcedure::freshAgainAfterADay()
{
    Client client;
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    // A day and a minute later the scan is fresh again. The fresh register gains a record, the day
    // register starts over with one, and the register day moves on.
    client.env.clock.advanceSeconds(24 * 3600 + 60);

    QCOMPARE(client.scan(), ScanOutcome::Stored);
    QCOMPARE(client.size(Setting::FreshScanRegister), qint64(192));
    QCOMPARE(client.size(Setting::DayScanRegister), qint64(96));
    QCOMPARE(client.env.get(Setting::RegisterDay.path), dayFile(Today.addDays(1)));
    QCOMPARE(client.observer.steps, (QStringList{"Check 3 Day", "X DtHod", "Nov Dt Hod", "Check Hod", "Dt Read All",
                                                 "VVZat Dt Copy", "Start Scan more than 1", "SCAN", "SCAN Dt +"}));
}

void TestScanProcedure::twelveDayRule_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("rebuilt");

    QTest::newRow("2 days: from the stored measurement") << 2 << false;
    QTest::newRow("13 days: from the standard codes") << 13 << true;
}

void TestScanProcedure::twelveDayRule()
{
    QFETCH(int, days);
    QFETCH(bool, rebuilt);

    Client client;
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    const auto changed = client.stored();
    // Only the file is changed, not resultsRecord, so a 7777 in the outcome shows the scan takes
    // the stored measurement from the file.
    changed->band(2, 1, 5, 1) = 7777;
    changed->band(3, 1, 7, 3) = 5;
    client.env.put(ResultsPath, bytesOf(*changed));
    client.env.clock.advanceSeconds(days * 24 * 3600);

    QCOMPARE(client.scan(), ScanOutcome::Stored);
    QVERIFY(client.observer.steps.contains(rebuilt ? "VV Dt =0" : "VVZat Dt Copy"));
    const auto stored = client.stored();
    // After 13 days the new measurement starts from the standard codes, where band 2 row 5 holds
    // 104; after 2 days the changed code stays.
    QCOMPARE(stored->band(2, 1, 5, 1), quint16(rebuilt ? 104 : 7777));
    // The third element of band 3 row 7 is 0 after either scan.
    QCOMPARE(stored->band(3, 1, 7, 3), quint16(0));
    QCOMPARE(stored->band(2, 2, 5, 1), quint16(7777)); // the stored measurement moved up unchanged
}

void TestScanProcedure::dayRegisterStartsAnewAfterMidnight()
{
    Client client;
    client.env.clock.set(QDateTime(Today, QTime(23, 59)));
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    client.env.clock.set(QDateTime(Today.addDays(1), QTime(0, 1)));

    // The two scans are only two minutes apart, yet the second is stored because it falls on a new
    // day, which also shows in the X DtHod step.
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    QCOMPARE(client.stored()->selection(1, 1), quint8(2));
    QVERIFY(client.observer.steps.contains("X DtHod"));
}

void TestScanProcedure::keepsAtMostM_data()
{
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("default, 29") << QByteArray() << 29 << 30;
    QTest::newRow("default, 30") << QByteArray() << 30 << 30;
    QTest::newRow("M 5, 5") << QByteArray("5\r\n") << 5 << 5;
    QTest::newRow("M 100 is held to 69") << QByteArray("100\r\n") << 69 << 69;
    // M is held to the range 1 to 69, so 100 keeps 69 measurements and 0 keeps 1.
    QTest::newRow("M 0 is held to 1") << QByteArray("0\r\n") << 3 << 1;
}

void TestScanProcedure::keepsAtMostM()
{
    QFETCH(QByteArray, override);
    QFETCH(int, before);
    QFETCH(int, after);

    Client client;
    if (!override.isEmpty())
        client.env.put(Setting::MaxMeasurements.path, override);
    const auto record = client.stored();
    record->selection(1, 1) = quint8(before);
    // The selected slot is 2 so the check below can see the scan reset it to 1.
    record->selection(1, 2) = 2;
    for (int slot = 1; slot <= Record::Slots; ++slot)
        record->date(slot) = 46000 - slot;
    client.env.put(ResultsPath, bytesOf(*record));

    QCOMPARE(client.scan(), ScanOutcome::Stored);
    const auto stored = client.stored();
    QCOMPARE(stored->selection(1, 1), quint8(after));
    QCOMPARE(stored->selection(1, 2), quint8(1));
    // Each kept measurement moved up one slot; with M 5, slot 5 holds the old slot 4. When only
    // one is kept, it is the new one.
    QCOMPARE(stored->date(after), after == 1 ? client.now() : record->date(after - 1));
    QCOMPARE(stored->date(before + 1), record->date(before)); // the oldest one leaves the kept range
}

void TestScanProcedure::damagedFileStopsTheScan_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Problem>("problem");

    // 100 bytes is no whole number of 96-byte register records. 5 bytes are too few for the 8-byte
    // day, 1000 bytes fall short of a results record, and "abc" holds no number.
    QTest::newRow("fresh-scan register") << Setting::FreshScanRegister.path << QByteArray(100, '\1')
                                         << Problem::RegisterDamaged;
    QTest::newRow("scan register of the day") << Setting::DayScanRegister.path << QByteArray(100, '\1')
                                              << Problem::RegisterDamaged;
    QTest::newRow("day of the scan register")
        << Setting::RegisterDay.path << QByteArray(5, '\1') << Problem::RegisterDamaged;
    QTest::newRow("results file") << ResultsPath << QByteArray(1000, '\1') << Problem::ResultsDamaged;
    QTest::newRow("base sensitivity") << Setting::BaseSensitivity.path << QByteArray("abc\r\n")
                                      << Problem::ScanSettingDamaged;
}

void TestScanProcedure::damagedFileStopsTheScan()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(Problem, problem);

    Client client;
    client.env.put(Setting::RegisterDay.path, dayFile(Today)); // so the day's register is read
    client.env.putLines(Setting::LastExport.path, {"C:\\export\\old.txt"});
    client.env.put(path, content);
    // The snapshot of every file lets the test prove the failed scan wrote nothing.
    const auto files = client.env.snapshot();
    const QByteArray memory = bytesOf(client.resultsRecord);

    const auto outcome = client.run();
    QVERIFY(!outcome);
    QCOMPARE(outcome.error().what, problem);
    QCOMPARE(outcome.error().path, path);
    QVERIFY(client.observer.notices.isEmpty());
    // A damaged file stops the scan before its first step is reported.
    QVERIFY(client.observer.steps.isEmpty());
    QCOMPARE(client.env.snapshot(), files);
    QCOMPARE(bytesOf(client.resultsRecord), memory);
}

void TestScanProcedure::noClientIsRefusedWithNothingWritten()
{
    Client client;
    client.request.resultsBaseName.clear(); // the record vanished after the load
    const auto files = client.env.snapshot();
    const QByteArray memory = bytesOf(client.resultsRecord);

    const auto outcome = client.run();
    QVERIFY(!outcome);
    // Without a base name the scan is refused before any step, with no change to the files or to
    // memory.
    QCOMPARE(outcome.error().what, Problem::ScanNoClient);
    QCOMPARE(client.env.snapshot(), files);
    QCOMPARE(bytesOf(client.resultsRecord), memory);
    QVERIFY(client.observer.steps.isEmpty());
}

// A full disk stops the scan and it says why; every file stays as it was, so that no register
// counts a scan that stored nothing and the export of the previous measurement still applies. A new
// day: every register is rewritten, and replaced with the results file.
void TestScanProcedure::fullDiskStopsTheScanWithEveryFileAsItWas_data()
{
    QTest::addColumn<QString>("failingFile");
    QTest::newRow("full from the start") << QString();
    // onlyFile takes the bare file name, the part after the last backslash; the empty name is the
    // full-from-the-start row.
    QTest::newRow("the last register does not fit") << Setting::RegisterDayText.path.section(QLatin1Char('\\'), -1);
    QTest::newRow("the results file does not fit") << Identity + ".scp";
}

void TestScanProcedure::fullDiskStopsTheScanWithEveryFileAsItWas()
{
    QFETCH(QString, failingFile);
    Client client;
    // Yesterday's register day makes this scan the first of a new day, so the registers are
    // written as well as the results file.
    client.env.put(Setting::RegisterDay.path, dayFile(Today.addDays(-1)));
    client.env.put(Setting::DayScanRegister.path, {});
    client.env.putLines(Setting::RegisterDayText.path, {"yesterday"});
    client.env.putLines(Setting::LastExport.path, {"C:\\export\\old.txt"});
    const auto files = client.env.snapshot();
    const QByteArray memory = bytesOf(client.resultsRecord);
    test::FailingDisk disk(client.env.files());
    disk.onlyFile = failingFile;

    const auto outcome = client.run();

    QVERIFY(!outcome);
    QCOMPARE(outcome.error().what, Problem::ScanNotStored);
    // Whichever file fails, the error is ScanNotStored with the fault DiskFull, and every file is
    // back to its earlier content.
    QCOMPARE(outcome.error().fault, FileFault::DiskFull);
    QCOMPARE(client.env.snapshot(), files);
    QCOMPARE(bytesOf(client.resultsRecord), memory);
}

void TestScanProcedure::notStored_data()
{
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("ticks");

    // A missing file costs the same 30 ticks as a normal scan and produces three notices.
    QTest::newRow("results file missing") << true << QStringList{"Error Read 1", "Error Read 2", "Error Read 3"} << 30;
    // No file is read, so none is reported unreadable.
    QTest::newRow("no results path") << false << QStringList{"No Address DatKlCest 2", "No Address DatKlCest 3"} << 0;
}

void TestScanProcedure::notStored()
{
    QFETCH(bool, fileMissing);
    QFETCH(QStringList, messages);
    QFETCH(int, ticks);

    Client client;
    // The record in memory holds three measurements, as another client's would.
    client.resultsRecord.selection(1, 1) = 3;
    client.resultsRecord.band(3, 2, 5, 2) = 77;
    // Erasing the file makes it vanish after the load, while clearing the path leaves no file
    // named at all.
    if (fileMissing)
        QVERIFY(client.env.files().erase(ResultsPath).ok());
    else
        client.request.resultsPath.clear();
    const QByteArray file = client.env.get(ResultsPath);
    const QByteArray memory = bytesOf(client.resultsRecord);

    QCOMPARE(client.scan(), ScanOutcome::NotStored);
    QCOMPARE(client.observer.notices, messages);
    QCOMPARE(client.env.waits.ticks_, ticks);
    // The scan neither creates the missing results file nor changes an existing one.
    QCOMPARE(client.env.files().exists(ResultsPath), !fileMissing);
    QCOMPARE(client.env.get(ResultsPath), file);
    QCOMPARE(client.observer.clears, 1);
    if (fileMissing) {
        QCOMPARE(bytesOf(client.resultsRecord), memory); // the client's own record, kept
        return;
    }
    // An empty record with only the new measurement: shown, and nothing of the record before.
    QCOMPARE(client.resultsRecord.measurementCount(), 1);
    QCOMPARE(client.resultsRecord.selection(1, 2), quint8(1));
    QCOMPARE(client.resultsRecord.date(1), client.now());
    QVERIFY(client.resultsRecord.band(4, 1, 1, 2) >= 1);
    QCOMPARE(client.resultsRecord.band(3, 2, 5, 2), quint16(0));
}

void TestScanProcedure::trace_data()
{
    QTest::addColumn<int>("minutesSinceLastScan"); // 0: none before
    QTest::addColumn<QStringList>("messages");

    // Repeat scans begin with the check line carrying the short date.
    const QString check = QStringLiteral("1 Kontrola ") + LocaleFormat::shortDate(Today);
    const QStringList scan{"4 More than 1 Z", "5 Start Scan more than 3: ", "7 Move Dt a Save", "9 Dt+ and Save"};
    // A first scan has no check line, and a new day adds two lines before the usual ones.
    QTest::newRow("first scan") << 0 << QStringList{"3 Nov Dt Hod"} + scan;
    QTest::newRow("same day") << 20 << QStringList{check} + scan;
    QTest::newRow("next day") << 24 * 60 << QStringList{check, "2 Smaz X DtHod", "3 Nov Dt Hod"} + scan;
}

void TestScanProcedure::trace()
{
    QFETCH(int, minutesSinceLastScan);
    QFETCH(QStringList, messages);

    Client client;
    if (minutesSinceLastScan > 0) {
        QCOMPARE(client.scan(), ScanOutcome::Stored);
        client.env.clock.advanceSeconds(minutesSinceLastScan * 60);
    }
    // The trace flag is set only before the scan under test, so the earlier scan in this setup is
    // run without it.
    client.env.putFlag(Setting::Trace.path);

    QCOMPARE(client.scan(), ScanOutcome::Stored);
    QCOMPARE(client.observer.traces, messages);
    QVERIFY(client.observer.notices.isEmpty());
}

void TestScanProcedure::pauses_data()
{
    QTest::addColumn<bool>("slowPc");
    QTest::addColumn<int>("ticks");

    QTest::newRow("normal") << false << 30;
    // The slow-computer flag cuts a scan's waits from 30 ticks to 6.
    QTest::newRow("slow computer") << true << 6;
}

void TestScanProcedure::pauses()
{
    QFETCH(bool, slowPc);
    QFETCH(int, ticks);

    Client client;
    if (slowPc)
        client.env.putFlag(Setting::SlowPc.path);
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    QCOMPARE(client.env.waits.ticks_, ticks);
}

void TestScanProcedure::identityIsCutTo80WhenStored()
{
    Client client;
    // A 90-character identity is stored as its first 80 characters, and the register record stays
    // 96 bytes.
    client.request.resultsBaseName = QString(90, QLatin1Char('7'));
    QCOMPARE(client.scan(), ScanOutcome::Stored);
    const QByteArray fresh = client.env.get(Setting::FreshScanRegister.path);
    QCOMPARE(fresh.size(), 96);
    QCOMPARE(ScanRegisterRecord::decode(fresh.constData()).identity, QString(80, QLatin1Char('7')));
}

QTEST_GUILESS_MAIN(TestScanProcedure)
#include "tst_scanprocedure.moc"
