// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExportWindowFixture.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/report/ReportPrinter.h"

#include <QBuffer>
#include <QPdfWriter>

using namespace orvex;
using namespace orvex::test;

namespace {

// Prints into a PDF in memory, so that a print is laid out as on paper.
struct MemoryPrinter final : ReportPrinter
{
    bool print(const Render &render) override
    {
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        render(writer);
        ++prints;
        return true;
    }
    QByteArray printed;
    int prints = 0;
};

const QString ProtocolDir = QStringLiteral("C:\\OrvexTherapy\\Protocol");

// Named by the client and the date and time of the measurement, which the fixture took at its start.
QString reportPath(const ExportWindowFixture &)
{
    return ProtocolDir + QStringLiteral("\\Nováková Jana 05031975 2026-03-10 10-00.pdf");
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowWritesThePdfBesideTheProtocols();
    void printsWhenAsked();
    void asksBeforeReplacingAReport();
    void opensTheFolderWhenAsked();
    void analysisWindowWritesItToo();
    void noClientNoReport();
    void damagedOutputCountStillGivesAReport();
};

void TestReport::mainWindowWritesThePdfBesideTheProtocols()
{
    ExportWindowFixture f;
    f.load();
    f.click("Zprava");
    const QByteArray pdf = f.env.get(reportPath(f));
    QVERIFY(pdf.startsWith("%PDF"));
    // It tells where it went, in the folder the file manager shows, and offers to print or open it.
    QCOMPARE(f.env.dialogs.choices.size(), 1);
    const QString told = f.env.dialogs.choices.at(0);
    QVERIFY2(told.contains(f.env.files().drives().shownPath(ProtocolDir)), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("Nováková Jana 05031975 2026-03-10 10-00.pdf")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("C:\\")), qPrintable(told));
    QVERIFY(told.endsWith(QStringLiteral("|Print|Open the folder|Close")));
    QVERIFY(f.env.dialogs.questions.isEmpty());
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestReport::printsWhenAsked()
{
    ExportWindowFixture f;
    MemoryPrinter printer;
    f.main().setReportPrinter(&printer);
    f.load();
    f.env.dialogs.chosen.enqueue(0);
    f.click("Zprava");
    QCOMPARE(printer.prints, 1);
    QVERIFY(printer.printed.startsWith("%PDF"));
    QVERIFY(f.env.dialogs.opened.isEmpty());
}

// A report given to a client is not written over unasked.
void TestReport::asksBeforeReplacingAReport()
{
    ExportWindowFixture f;
    f.load();
    f.env.put(reportPath(f), "given to the client");
    f.env.dialogs.answers.enqueue(false);
    f.click("Zprava");
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    QVERIFY2(f.env.dialogs.questions.at(0).contains(QStringLiteral("already holds the report")),
             qPrintable(f.env.dialogs.questions.at(0)));
    QCOMPARE(f.env.get(reportPath(f)), QByteArray("given to the client"));
    QVERIFY(f.env.dialogs.choices.isEmpty());

    f.env.dialogs.answers.enqueue(true);
    f.click("Zprava");
    QVERIFY(f.env.get(reportPath(f)).startsWith("%PDF"));
}

void TestReport::opensTheFolderWhenAsked()
{
    ExportWindowFixture f;
    f.load();
    f.env.dialogs.chosen.enqueue(1);
    f.click("Zprava");
    QCOMPARE(f.env.dialogs.opened, QStringList{f.env.files().drives().shownPath(ProtocolDir)});
}

void TestReport::analysisWindowWritesItToo()
{
    ExportWindowFixture f;
    f.load();
    f.main().openAnalysis();
    QTest::mouseClick(f.windows().analysisWindow().findChild<GlassButton *>("ZpravaTl"), Qt::LeftButton);
    QVERIFY(f.env.get(reportPath(f)).startsWith("%PDF"));
}

void TestReport::noClientNoReport()
{
    ExportWindowFixture f;
    f.click("Zprava");
    QCOMPARE(f.env.dialogs.infos, QStringList{QStringLiteral("No client with a measurement is open.")});
    QVERIFY(!f.env.files().exists(reportPath(f)));
}

// A count far out of range in the results file lists no output entries; it must not overflow.
void TestReport::damagedOutputCountStillGivesAReport()
{
    ExportWindowFixture f;
    ResultsRecord record;
    QVERIFY(ResultsFile::read(f.env.files(), ResultsPath, record));
    record.out(1, ResultsRecord::OutCountRow, 1) = 1e300;
    QVERIFY(ResultsFile::write(f.env.files(), ResultsPath, record).ok());
    f.load();
    f.click("Zprava");
    QVERIFY(f.env.get(reportPath(f)).startsWith("%PDF"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
