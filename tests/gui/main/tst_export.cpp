// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExportWindowFixture.h"
#include "core/clients/ClientRecordFile.h"
#include "core/export/ExportNames.h"
#include "core/files/CodePage.h"
#include "core/files/SettingFiles.h"
#include "core/results/ResultsFile.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"
#include "ui/widgets/GlassButton.h"

#include <QCheckBox>
#include <QTest>

using namespace orvex;
using namespace orvex::test;

namespace {

const QString ProgramDir = QStringLiteral("C:\\OrvexTherapy\\Program\\");
const QString ProtocolDir = QStringLiteral("C:\\OrvexTherapy\\Protocol\\");
const QString FrequencyTool = QStringLiteral("C:\\Fendro\\Fendro.exe");
const QString Generator = QStringLiteral("c:\\WinOrvet\\RIR GENER.exe");
// A run of 43 underscores marks a new entry in the summary protocol. Counting these lines counts
// the entries, plus the one rule of the header.
const QString SummaryRule(43, QLatin1Char('_'));

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void loadingAClientExportsEverything();
    void summaryGetsOneEntryPerRefresh();
    void writeErrorIsReported();
    void quitExportsFirst();
    void siblingPrograms_data();
    void siblingPrograms();
    void siblingWithoutOutputListStartsWithoutExport();
};

void TestExport::loadingAClientExportsEverything()
{
    ExportWindowFixture f;
    for (const SettingFile &on : {Setting::ExportZentar, Setting::ExportDrellix, Setting::ProtocolSummary})
        f.env.putFlag(on.path);

    // With all three export flags set, one load writes the three program files and both protocol
    // files. It also records the txt program as the last export and hands the record path to the
    // companion programs.
    f.load();

    // The tag is the part of the export names that comes from the fixture's load, so the expected
    // names are built from it rather than written out.
    const QString tag = f.tag();
    QCOMPARE(f.env.files().fileNames(ProgramDir),
             QStringList({"SNovJ" + tag + ".txt", "SNovJ" + tag + "Zentar.txt", "SNovJ" + tag + "csv.csv"}));
    QCOMPARE(f.env.files().fileNames(ProtocolDir),
             QStringList({"Nováková Jana 05031975 Scan SUMA.txt", "Nováková Jana 05031975Scan" + tag + ".txt"}));
    QCOMPARE(f.linesOf(Setting::LastExport.path), QStringList{f.txtProgram()});
    QCOMPARE(f.linesOf(Setting::CurrentRecordShared.path), QStringList{RecordPath});
    QCOMPARE(f.linesOf(f.txtProgram()).at(1), QStringLiteral("OrvexScan1\t\t7.830\t0\tHz\t0\t12\t0"));
    const QStringList scan = f.linesOf(ProtocolDir + "Nováková Jana 05031975Scan" + tag + ".txt");
    QCOMPARE(scan.mid(0, 2), QStringList({QStringLiteral("Jana Nováková "), QStringLiteral("Birthdate: 05.03.1975")}));
    QCOMPARE(scan.at(9), QStringLiteral("Oweral time: 22 min."));
    QCOMPARE(scan.size(), 19);
    QVERIFY(f.saved());
    QVERIFY(f.control<GlassButton>("ExportTl")->isEnabled());
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

// Every refresh clears exportedBox; pressing Export again adds nothing.
void TestExport::summaryGetsOneEntryPerRefresh()
{
    ExportWindowFixture f;
    f.env.putFlag(Setting::ProtocolSummary.path);
    f.load();
    // Two rules are the header plus one entry. Export pressed again without a refresh adds none;
    // each fillResultLists() and each load adds one.
    QCOMPARE(f.linesOf(f.summary()).count(SummaryRule), 2); // header and one entry

    f.click("ExportTl");
    QCOMPARE(f.linesOf(f.summary()).count(SummaryRule), 2);

    f.main().fillResultLists();
    QCOMPARE(f.linesOf(f.summary()).count(SummaryRule), 3);
    f.load();
    QCOMPARE(f.linesOf(f.summary()).count(SummaryRule), 4);
    QVERIFY(f.saved());
}

void TestExport::writeErrorIsReported()
{
    ExportWindowFixture f;
    // Putting a file under the txt program's path makes that path a directory, so writing the
    // program file fails.
    f.env.put(f.txtProgram() + QStringLiteral("\\blocker"), {}); // a directory in the program's place

    f.load();

    QCOMPARE(f.env.dialogs.infos.size(), 1);
    // The failure is reported once with the file's path, and the saved checkbox stays unticked.
    // Export remains enabled, so the user can try again.
    QVERIFY(f.env.dialogs.infos.first().startsWith("The file " + f.txtProgram() + " cannot be written: "));
    QVERIFY(!f.saved());
    QVERIFY(f.control<GlassButton>("ExportTl")->isEnabled());
}

void TestExport::quitExportsFirst()
{
    ExportWindowFixture f;
    f.load();
    // The last-export file is removed, so the quit below can be seen writing it again.
    QVERIFY(f.env.files().erase(Setting::LastExport.path).ok());

    f.click("Konec"); // answered No

    // The export is written again even though the quit is declined and the program does not end.
    QCOMPARE(f.linesOf(Setting::LastExport.path), QStringList{f.txtProgram()});
    QCOMPARE(f.terminations, 0);
}

void TestExport::siblingPrograms_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("installed"); // empty: nothing installed
    QTest::addColumn<int>("refusal");        // why the desktop's "Open" fails (a Problem); 0: it opens
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("exported");
    QTest::addColumn<QString>("message");
    // Without the frequency tool, its button opens this download page instead. No export is
    // written in that case.
    const QString page = QStringLiteral("https://www.orvex-scan.eu/fendro");
    QTest::newRow("frequency tool") << "FQToolopen" << FrequencyTool << 0 << QStringList{FrequencyTool} << true
                                    << QString();
    QTest::newRow("frequency tool missing: download page")
        << "FQToolopen" << QString() << 0 << QStringList{page} << false << QString();
    QTest::newRow("generator") << "FrequGENER" << Generator << 0 << QStringList{Generator} << true << QString();
    // A missing generator gets a message, but the export is still written and nothing is opened.
    QTest::newRow("generator missing") << "FrequGENER" << QString() << 0 << QStringList{} << true
                                       << "The generator program " + Generator + " is not installed.";
    QTest::newRow("generator does not start")
        << "FrequGENER" << Generator << int(Problem::NotOpened) << QStringList{Generator} << true
        << Generator + " could not be opened.";
    // One message that says why, not a second that it failed.
    QTest::newRow("generator without wine")
        << "FrequGENER" << Generator << int(Problem::WineMissing) << QStringList{Generator} << true
        << Generator + " is a Windows program and starts through Wine, which is not installed. Install the package "
                       "wine (for example: sudo apt install wine) and start it again.";
}

void TestExport::siblingPrograms()
{
    QFETCH(QString, button);
    QFETCH(QString, installed);
    QFETCH(int, refusal);
    QFETCH(bool, exported);
    QFETCH(QString, message);
    ExportWindowFixture f;
    if (!installed.isEmpty())
        f.env.putFlag(installed);
    // openRefusal makes the desktop's open fail with the given Problem. Each case must give
    // exactly one message, worded for that Problem.
    if (refusal)
        f.env.dialogs.openRefusal = Problem(refusal);
    f.load();
    // The last-export file is removed after the load, so the click alone decides whether it exists
    // again.
    QVERIFY(f.env.files().erase(Setting::LastExport.path).ok());
    const int waitsBefore = f.env.waits.shortWaits;

    f.click(qPrintable(button));

    QTEST(f.env.dialogs.opened, "opened");
    QCOMPARE(f.env.files().exists(Setting::LastExport.path), exported);
    QCOMPARE(f.env.dialogs.infos, message.isEmpty() ? QStringList() : QStringList{message});
    // The button stays visible in every case, even when its program is missing.
    QVERIFY(!f.control<GlassButton>(qPrintable(button))->isHidden());
    if (!refusal && !f.env.dialogs.opened.isEmpty() && exported)
        QVERIFY(f.env.waits.shortWaits - waitsBefore >= 2 + 6);
}

void TestExport::siblingWithoutOutputListStartsWithoutExport()
{
    // The fixture built with false has no output list, so Export is disabled after the load.
    ExportWindowFixture f(false);
    f.env.putFlag(FrequencyTool);
    f.load();
    QVERIFY(!f.control<GlassButton>("ExportTl")->isEnabled());

    // The frequency tool still opens, but neither the last-export file nor the program directory
    // is created, because there is nothing to export.
    f.main().openFrequencyTool();

    QCOMPARE(f.env.dialogs.opened, QStringList{FrequencyTool});
    QVERIFY(!f.env.files().exists(Setting::LastExport.path));
    QVERIFY(!f.env.files().exists(ProgramDir));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
