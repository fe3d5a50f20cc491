// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/ExportNames.h"
#include "core/export/ExportProcedure.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "support/FailingDisk.h"
#include "support/SampleClient.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// Tests ExportProcedure end to end against a TestEnvironment that holds files, setting flags and a
// clock in memory. ExportFixture writes a results record whose selected slot 2 holds the outputs,
// then fills an ExportRequest from the sample client. Each test switches settings on with putFlag,
// calls run(), reduces the returned Expected<ExportDone> with ended(), and checks the bytes or
// lines left in the environment. FailingDisk wraps the environment's files to fail the writes of
// one file, or every write after a count; the stop and full-disk tests use it. ProgramDir and
// ProtocolDir are where the files land when no ExportDir setting is present.
const QString ProgramDir = QStringLiteral("C:\\OrvexTherapy\\Program\\");
const QString ProtocolDir = QStringLiteral("C:\\OrvexTherapy\\Protocol\\");
// The measurement time stored as slot 2's date. The "Date:" lines of the protocols print it, while
// the file name tags come from the environment's clock instead.
const QDateTime Measured(QDate(2026, 3, 9), QTime(14, 35, 12));

// Observer that keeps only what trace() reports, so tests can compare the exact trace steps in
// order. step() and notice() messages are dropped.
class RecordedTrace final : public ProcedureObserver
{
public:
    void step(const QString &) override {}
    void notice(const QString &) override {}
    void trace(const QString &step) override { steps << step; }
    QStringList steps;
};

// How an export ended, a failure included.
enum class Ended { NothingToExport, Exported, Failed };

// Reduces a run's result to one of three outcomes so QCOMPARE can compare it. An error result
// counts as Failed before status is read, which is why the dereference below is only reached on
// success.
Ended ended(const Expected<ExportDone> &result)
{
    if (!result)
        return Ended::Failed;
    return result->status == ExportStatus::Exported ? Ended::Exported : Ended::NothingToExport;
}

// A client with a results file whose selected slot 2 holds the output list.
struct ExportFixture
{
    // Builds a record ready for export and writes it to ResultsPath, then fills the request with
    // the sample client's names and fixed captions and minutes. Tests change request or env
    // afterwards to vary the case.
    ExportFixture()
    {
        // Starts from an empty record stamped with the environment's clock.
        record.makeEmpty(DateTimeValue::fromDateTime(env.clock.now()));
        // Both selection cells point at slot 2, the slot that setOutputs and date(2) fill.
        record.selection(1, 1) = 2;
        record.selection(1, 2) = 2;
        record.date(2) = DateTimeValue::fromDateTime(Measured);
        // Two outputs: 7.83 Hz at 87 % for 12 min, and 2500 Hz at 90 % for 10 min. The
        // byte-for-byte test expects exactly these.
        setOutputs({{7.83, 87, 12}, {2500, 90, 10}});
        env.put(ResultsPath, {});
        // A failed write aborts the whole test binary rather than letting a test run against a
        // missing results file.
        if (!ResultsFile::write(env.files(), ResultsPath, record).ok())
            qFatal("the results file cannot be written");

        request.resultsPath = ResultsPath;
        request.recordPath = RecordPath;
        const ClientRecord client = sampleClient();
        request.recordBaseName = client.recordBaseName;
        request.exportSubdir = client.exportSubdir;
        request.exportPrefix = client.exportPrefix;
        request.client = protocolClientOf(client);
        // Caption order is birthdate, date, overall time, minutes suffix, protocol, number of
        // findings, frequency. The protocol lines expected below use them verbatim, "Oweral"
        // included.
        request.captions = {QStringLiteral("Birthdate: "), QStringLiteral("Date: "),
                            QStringLiteral("Oweral time: "), QStringLiteral(" min."),
                            QStringLiteral("Protocol:"), QStringLiteral("Number of findings:"),
                            QStringLiteral("Frequency:")};
        // The text printed after the overall time caption, giving "Oweral time: 22 min.".
        request.totalTimeText = QStringLiteral("22");
        request.outputMinutes = 22;
        // Added to each item's minutes. With plusMinutes 2, 12 min becomes 14 in the TXT program.
        // The generator formats also add exportMinutes 3, giving 12 + 2 + 3 = 17.
        request.plusMinutes = 2;
        request.exportMinutes = 3;
    }

    // Writes hz, percent and minutes into columns 1 to 3 of rows 1..n of slot 2, then the count
    // into OutCountRow. Rows past n keep whatever an earlier call wrote there.
    void setOutputs(const QList<ProgramFiles::Item> &items)
    {
        for (int i = 0; i < items.size(); ++i) {
            record.out(2, i + 1, 1) = items.at(i).hz;
            record.out(2, i + 1, 2) = items.at(i).percent;
            record.out(2, i + 1, 3) = items.at(i).minutes;
        }
        record.out(2, ResultsRecord::OutCountRow, 1) = items.size();
    }

    Expected<ExportDone> run()
    {
        // A new procedure per call, sharing the fixture's trace, so repeated runs see the files
        // and settings left by earlier ones.
        ExportProcedure procedure(env.context().services(), trace);
        return procedure.run(request, record);
    }

    // The date tag that ExportNames builds from the clock's current date. It is part of the
    // program and scan file names below.
    QString tag() const { return ExportNames::dateTag(LocaleFormat::shortDate(env.clock.now().date()), false); }
    QString summaryPath(const QString &dir = ProtocolDir) const
    {
        // The summary name carries no date tag, so every export of this client targets the same
        // file. That is what lets it grow entry by entry.
        return dir + QStringLiteral("Nováková Jana 05031975 Scan SUMA.txt");
    }
    QString scanPath(const QString &dir = ProtocolDir) const
    {
        return dir + QStringLiteral("Nováková Jana 05031975Scan") + tag() + QStringLiteral(".txt");
    }
    QString programPath(const char *suffix, const QString &dir = ProgramDir) const
    {
        return dir + QStringLiteral("SNovJ") + tag() + QLatin1String(suffix);
    }
    // Reads a file back through CodePage decoding, so tests compare text lines rather than encoded
    // bytes.
    QStringList linesOf(const QString &path) const { return CodePage::splitLines(CodePage::decode(env.get(path))); }

    TestEnvironment env;
    ResultsRecord record;
    ExportRequest request;
    RecordedTrace trace;
};

// A client exported once with every export file switched on, whose output list has changed since.
std::unique_ptr<ExportFixture> exportedThenChanged()
{
    // Returned on the heap so the fixture, and the environment that FailingDisk wraps, stays at
    // one address.
    auto f = std::make_unique<ExportFixture>();
    for (const SettingFile &on : {Setting::ExportZentar, Setting::ExportDrellix, Setting::ProtocolSummary})
        f->env.putFlag(on.path);
    // A failed first export would leave nothing to overwrite, so the binary stops here.
    if (ended(f->run()) != Ended::Exported)
        qFatal("the first export failed");
    // Three items instead of two, with other minutes, so the next export writes different bytes
    // into every file.
    f->setOutputs({{7.83, 87, 30}, {432, 60, 15}, {10000, 55, 5}});
    return f;
}

} // namespace

// Each slot exercises ExportProcedure::run through a fresh ExportFixture. Data-driven slots take
// their rows from the matching _data function.
class TestExportProcedure : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryFileByteForByte();
    void nothingToExport_data();
    void nothingToExport();
    void keepsTheSharedRecordWithoutAClient();
    void summaryGrowsOncePerRefresh();
    void clientDirectories_data();
    void clientDirectories();
    void refusedSubdirectoryWritesNothing();
    void writeErrorStopsTheExport();
    void unreadableSummaryIsLeftAlone();
    void stoppedExportAddsNoSummaryEntry_data();
    void stoppedExportAddsNoSummaryEntry();
    void fullDiskLeavesEachFileOldOrNew();
    void userFilesBesideTheExportSurvive();
    void traceSteps();
};

// With all three optional exports on, checks the exact bytes of each program file and the
// hand-over files, plus the key lines of both protocols.
void TestExportProcedure::writesEveryFileByteForByte()
{
    ExportFixture f;
    for (const SettingFile &on : {Setting::ExportZentar, Setting::ExportDrellix, Setting::ProtocolSummary})
        f.env.putFlag(on.path);

    const Expected<ExportDone> result = f.run();

    QCOMPARE(ended(result), Ended::Exported);
    QCOMPARE(result->txtProgram, f.programPath(".txt"));
    const QString tag = f.tag();
    // Lists the program directory, not only checks existence. This also proves that no temporary
    // or extra file remains.
    QCOMPARE(f.env.files().fileNames(ProgramDir),
             QStringList({"SNovJ" + tag + ".txt", "SNovJ" + tag + "Zentar.txt", "SNovJ" + tag + "csv.csv"}));
    // TXT minutes are item minutes plus plusMinutes: 12 + 2 = 14 and 10 + 2 = 12. 2500 Hz is
    // written as 2.500 kHz.
    QCOMPARE(f.env.get(f.programPath(".txt")),
             QByteArray("[Orvex Scan]\r\n"
                        "OrvexScan1\t\t7.830\t0\tHz\t0\t14\t0\r\n"
                        "OrvexScan2\t\t2.500\t0\tkHz\t0\t12\t0\r\n"
                        "[STOP]\r\n"));
    // The header counts the two entries. Frequencies are in thousandths: 7.83 gives 7830 and 2500
    // gives 2500000. The minutes are 12 + 2 + 3 = 17 and 10 + 2 + 3 = 15.
    QCOMPARE(f.env.get(f.programPath("Zentar.txt")),
             QByteArray("0,Orvex Scan,2\r\n"
                        "#,0,7830,7830,17,0,10,0,0\r\n"
                        "#,1,2500000,2500000,15,0,10,0,0\r\n"));
    // The Drellix time is in seconds: 17 × 60 = 1020 and 15 × 60 = 900. The date tag goes into
    // each block name.
    QCOMPARE(f.env.get(f.programPath("csv.csv")),
             "BlockName;FreqName;FreqType;FreqValueFrom;FreqValueTo;FreqValueStep;FreqValueTime\r\n"
             "0 OrvexScan " + tag.toLatin1() + ";17;Hz;7.830;7.830;0.000;1020;\r\n"
             "0 OrvexScan " + tag.toLatin1() + ";17;kHz;2.500;2.500;0.000;900;\r\n");
    // The last-export setting names the TXT program, the same path run() returns in txtProgram.
    QCOMPARE(f.env.get(Setting::LastExport.path), CodePage::encodeLines({f.programPath(".txt")}));
    QCOMPARE(f.env.get(Setting::CurrentRecordShared.path), CodePage::encodeLines({RecordPath}));

    const QStringList scan = f.linesOf(f.scanPath());
    // 19 lines: the 17 header lines of a scan protocol and one line per item.
    QCOMPARE(scan.size(), 19);
    QCOMPARE(scan.first(), QStringLiteral("Jana Nováková "));
    QCOMPARE(scan.at(6), "Date: " + LocaleFormat::dateTime(Measured));
    QCOMPARE(scan.at(8), QStringLiteral("Number of findings:2"));
    QCOMPARE(scan.at(9), QStringLiteral("Oweral time: 22 min."));
    // 2500 Hz is shown as 2 kHz here, because the protocol rounds kilohertz to whole numbers with
    // ties to even.
    QCOMPARE(scan.mid(17), QStringList({QStringLiteral("  7.83  Hz        12 min.      87 % "),
                                        QStringLiteral("     2  kHz      10 min.      90 % ")}));
    QVERIFY(f.env.get(f.scanPath()).startsWith("Jana Nov\xe1kov\xe1 \r\n")); // Windows-1250
    // The summary is new, so it holds the 7-line header and one 7-line entry.
    QCOMPARE(f.linesOf(f.summaryPath()).size(), 7 + 7);
    // Nothing is traced because the Trace setting is off.
    QVERIFY(f.trace.steps.isEmpty());
}

// Each row must end the export with nothing written. 201 is one more than the 200 outputs a slot
// may list.
void TestExportProcedure::nothingToExport_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("client");
    QTest::addColumn<bool>("resultsFile");
    QTest::newRow("no entries") << 0 << true << true;
    QTest::newRow("201 entries") << 201 << true << true;
    // A cleared resultsPath is how the request says no client is open.
    QTest::newRow("no client") << 2 << false << true;
    QTest::newRow("results file missing") << 2 << true << false;
}

void TestExportProcedure::nothingToExport()
{
    QFETCH(int, entries);
    ExportFixture f;
    // The count written is the row's entry count, so 0 and 201 reach the procedure unchanged.
    f.setOutputs(QList<ProgramFiles::Item>(entries, {33.5, 85, 5}));
    QFETCH(bool, client);
    QFETCH(bool, resultsFile);
    if (!client)
        f.request.resultsPath.clear();
    if (!resultsFile)
        QVERIFY(f.env.files().erase(ResultsPath).ok());

    QCOMPARE(ended(f.run()), Ended::NothingToExport);
    // No hand-over file, no program directory and no short waits: the procedure returned before
    // any file work.
    QVERIFY(!f.env.files().exists(Setting::LastExport.path));
    QVERIFY(!f.env.files().exists(ProgramDir));
    QCOMPARE(f.env.waits.shortWaits, 0);
}

// Without a record path the export still runs, but the shared current-record file keeps what
// another client left there.
void TestExportProcedure::keepsTheSharedRecordWithoutAClient()
{
    ExportFixture f;
    f.env.putLines(Setting::CurrentRecordShared.path, {QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\Earlier.txt")});
    f.request.recordPath.clear();

    QCOMPARE(ended(f.run()), Ended::Exported);

    QCOMPARE(f.linesOf(Setting::CurrentRecordShared.path), QStringList{"C:\\OrvexTherapy\\ODBZ5\\Earlier.txt"});
}

// exportedAlready is cleared by every refresh: only the first complete export after it adds an entry.
void TestExportProcedure::summaryGrowsOncePerRefresh()
{
    ExportFixture f;
    f.env.putFlag(Setting::ProtocolSummary.path);
    // Summary rules are 43 underscores wide.
    const QString rule(43, QLatin1Char('_'));
    const QString entryHead = "Protocol: " + f.scanPath();

    QCOMPARE(ended(f.run()), Ended::Exported);
    const QStringList first = f.linesOf(f.summaryPath());
    // 7 header lines (the last one the rule) and 7 entry lines.
    QCOMPARE(first.size(), 14);
    QCOMPARE(first.at(0), QStringLiteral("Jana Nováková "));
    QCOMPARE(first.at(6), rule);
    QCOMPARE(first.mid(7), QStringList({entryHead, "Date: " + LocaleFormat::dateTime(Measured),
                                        QStringLiteral("O r v e x    S c a n"), QStringLiteral("Number of findings:2"),
                                        QStringLiteral("Oweral time: 22 min."), QString(), rule}));

    f.request.exportedAlready = true; // pressed Export again
    QCOMPARE(ended(f.run()), Ended::Exported);
    // exportedAlready set leaves the summary byte-identical even though the other files were
    // rewritten.
    QCOMPARE(f.linesOf(f.summaryPath()), first);

    f.request.exportedAlready = false; // the next refresh, same measurement
    QCOMPARE(ended(f.run()), Ended::Exported);
    const QStringList second = f.linesOf(f.summaryPath());
    // 21 = 14 + one more 7-line entry, appended after the first.
    QCOMPARE(second.size(), 21);
    QCOMPARE(second.mid(0, 14), first);
    QCOMPARE(second.mid(14), first.mid(7));
    // The scratch copy ends with the same bytes as the summary itself.
    QCOMPARE(f.env.get(Setting::SummaryScratch.path), f.env.get(f.summaryPath()));
}

void TestExportProcedure::clientDirectories_data()
{
    QTest::addColumn<bool>("subdirs");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("protocolDir");
    // Both rows put the client's export subdirectory under D:\Export. With ExportSubdirs on, the
    // program and protocol files go into separate subdirectories.
    QTest::newRow("client directory") << false << "D:\\Export\\Nováková Jana 1975\\"
                                      << "D:\\Export\\Nováková Jana 1975\\";
    QTest::newRow("Program and Protocol") << true << "D:\\Export\\Nováková Jana 1975\\Program\\"
                                          << "D:\\Export\\Nováková Jana 1975\\Protocol\\";
}

void TestExportProcedure::clientDirectories()
{
    QFETCH(bool, subdirs);
    QFETCH(QString, programDir);
    QFETCH(QString, protocolDir);
    ExportFixture f;
    // The trailing spaces must be trimmed: the expected directories contain none.
    f.env.putLines(Setting::ExportDir.path, {QStringLiteral("D:\\Export  ")}); // a new directory
    if (subdirs)
        f.env.putFlag(Setting::ExportSubdirs.path);

    QCOMPARE(ended(f.run()), Ended::Exported);

    QVERIFY(f.env.files().exists(f.programPath(".txt", programDir)));
    QVERIFY(f.env.files().exists(f.scanPath(protocolDir)));
    QCOMPARE(f.linesOf(Setting::LastExport.path), QStringList{f.programPath(".txt", programDir)});
    // The default program directory stays absent once an export directory is set.
    QVERIFY(!f.env.files().exists(ProgramDir));
}

void TestExportProcedure::refusedSubdirectoryWritesNothing()
{
    ExportFixture f;
    f.env.putLines(Setting::ExportDir.path, {QStringLiteral("D:\\Export\\Clients")});
    // A subdirectory that climbs out of the export directory must be refused.
    f.request.exportSubdir = QStringLiteral("..\\Other");

    const Expected<ExportDone> result = f.run();

    QCOMPARE(ended(result), Ended::Failed);
    QCOMPARE(result.error().what, Problem::ExportOutsideBase);
    QCOMPARE(result.error().detail, QStringLiteral("..\\Other"));
    // Nothing is created, not even the base directory, and no last-export file names a program.
    QVERIFY(!f.env.files().exists(QStringLiteral("D:\\Export")));
    QVERIFY(!f.env.files().exists(Setting::LastExport.path));
}

// A file that cannot be written stops the export with its name; what was written before stays, and
// no partly written file is left behind.
void TestExportProcedure::writeErrorStopsTheExport()
{
    ExportFixture f;
    f.env.putFlag(Setting::ExportZentar.path);
    f.env.putFlag(Setting::ProtocolSummary.path);
    // A file under the Zentar program's path makes that path a directory, which cannot be written
    // as a file.
    f.env.put(f.programPath("Zentar.txt") + QStringLiteral("\\blocker"), {}); // a directory in its place

    const Expected<ExportDone> result = f.run();

    QCOMPARE(ended(result), Ended::Failed);
    QCOMPARE(result.error().what, Problem::FileUnwritable);
    QCOMPARE(result.error().path, f.programPath("Zentar.txt"));
    QVERIFY(!result.error().detail.isEmpty());
    // The TXT program, written before the Zentar one, stays. No partial Zentar file or temporary
    // remains beside it.
    QCOMPARE(f.env.files().fileNames(ProgramDir), QStringList{"SNovJ" + f.tag() + ".txt"});
    // Neither protocol exists, so the protocols come after the Zentar program and are not reached.
    QVERIFY(!f.env.files().exists(f.scanPath()));
    QVERIFY(!f.env.files().exists(f.summaryPath()));
}

void TestExportProcedure::unreadableSummaryIsLeftAlone()
{
    ExportFixture f;
    f.env.putFlag(Setting::ProtocolSummary.path);
    f.env.put(f.summaryPath() + QStringLiteral("\\entry"), {}); // exists, but cannot be read as a file

    const Expected<ExportDone> result = f.run();

    QCOMPARE(ended(result), Ended::Failed);
    QCOMPARE(result.error().what, Problem::FileUnreadable);
    QCOMPARE(result.error().path, f.summaryPath());
    // The directory at the summary path is left as it was.
    QVERIFY(f.env.files().isDir(f.summaryPath()));
    QVERIFY(!f.env.files().exists(f.scanPath())); // every file waits until the summary could be read
}

// An export that stops on a file error adds no summary entry, wherever it stops: the complete export
// after it (exportedAlready still clear) adds the list's one entry.
void TestExportProcedure::stoppedExportAddsNoSummaryEntry_data()
{
    QTest::addColumn<QString>("failing");
    // A throwaway fixture used only to compute the three paths for the rows.
    const ExportFixture f;
    QTest::newRow("TXT program") << f.programPath(".txt");
    QTest::newRow("scan protocol") << f.scanPath();
    QTest::newRow("summary protocol") << f.summaryPath();
}

void TestExportProcedure::stoppedExportAddsNoSummaryEntry()
{
    QFETCH(QString, failing);
    ExportFixture f;
    f.env.putFlag(Setting::ProtocolSummary.path);
    {
        // FailingDisk acts only within this block. The second run below sees a working disk.
        FailingDisk disk(f.env.files());
        // Fails only writes to the file with this name, reporting a full disk.
        disk.onlyFile = QFileInfo(f.env.files().nativePath(failing)).fileName();
        const Expected<ExportDone> stopped = f.run();
        QCOMPARE(ended(stopped), Ended::Failed);
        QCOMPARE(stopped.error().path, failing);
        QCOMPARE(stopped.error().fault, FileFault::DiskFull);
    }

    // This run follows a failed one with exportedAlready still clear, so it must add the summary's
    // entry.
    QCOMPARE(ended(f.run()), Ended::Exported);

    QCOMPARE(f.linesOf(f.summaryPath()).size(), 7 + 7); // the header and one entry
}

// Wherever the disk fills up, each file holds its old bytes or its new ones, and nothing else is
// left behind; a disk full from the start leaves every file as it was.
void TestExportProcedure::fullDiskLeavesEachFileOldOrNew()
{
    // A reference round gives the files before and after a complete export of the changed list.
    const auto reference = exportedThenChanged();
    const QMap<QString, QByteArray> before = reference->env.snapshot();
    QCOMPARE(ended(reference->run()), Ended::Exported);
    const QMap<QString, QByteArray> after = reference->env.snapshot();

    // Allows 0, 1, 2 … writes before the disk fills, until a round gets through. Each round starts
    // from a fresh exported-then-changed fixture.
    for (int writesLeft = 0;; ++writesLeft) {
        const auto round = exportedThenChanged();
        FailingDisk disk(round->env.files());
        disk.writesLeft = writesLeft;
        const Expected<ExportDone> result = round->run();
        const QMap<QString, QByteArray> now = round->env.snapshot();
        // The same file names as before: no temporary is left and no file is removed.
        QCOMPARE(now.keys(), before.keys());
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            QVERIFY2(it.value() == before.value(it.key()) || it.value() == after.value(it.key()), qPrintable(it.key()));
        // With no writes allowed, nothing at all may change.
        if (writesLeft == 0)
            QCOMPARE(now, before);
        if (ended(result) == Ended::Exported)
            break;
        // Every stopped round must blame the full disk, not some other error.
        QCOMPARE(result.error().fault, FileFault::DiskFull);
    }
}

// Files of the practitioner's own beside the hand-over and export files, named like a temporary
// of old, stay.
void TestExportProcedure::userFilesBesideTheExportSurvive()
{
    ExportFixture f;
    // Names built by adding suffixes to the hand-over, program and results paths, as a temporary
    // might be named.
    const QStringList userFiles = {Setting::LastExport.path + ".backup", f.programPath(".txt.old123"),
                                   ResultsPath + ".backup"};
    for (const QString &path : userFiles)
        f.env.put(path, "the practitioner's");

    QCOMPARE(ended(f.run()), Ended::Exported);
    // A second run finds the exported files in place and replaces them, so both creating and
    // replacing are checked.
    QCOMPARE(ended(f.run()), Ended::Exported);

    for (const QString &path : userFiles)
        QCOMPARE(f.env.get(path), QByteArray("the practitioner's"));
}

void TestExportProcedure::traceSteps()
{
    ExportFixture f;
    f.env.putFlag(Setting::Trace.path);
    f.env.putFlag(Setting::ExportZentar.path);
    f.env.putFlag(Setting::ExportDrellix.path);

    QCOMPARE(ended(f.run()), Ended::Exported);

    // With Trace on and the Zentar and Drellix exports switched on, these four steps are reported
    // in this order.
    QCOMPARE(f.trace.steps, QStringList({"E1 Save Name SoubEx", "E2 Save Fxxxxxx", "E3 Save Zentarxxxxx",
                                         "E5 Save Protokol"}));
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestExportProcedure)
#include "tst_exportprocedure.moc"
