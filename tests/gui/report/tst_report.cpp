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

QString reportPath(const ExportWindowFixture &f)
{
    return QStringLiteral("C:\\OrvexTherapy\\Protocol\\Nováková Jana 05031975Scan") + f.tag() + QStringLiteral(".pdf");
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowWritesThePdfBesideTheProtocols();
    void printsWhenAsked();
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
    QCOMPARE(f.env.dialogs.questions.size(), 1);
    QVERIFY(f.env.dialogs.questions.at(0).contains(reportPath(f))); // it tells where it went
    QVERIFY(f.env.dialogs.infos.isEmpty());
}

void TestReport::printsWhenAsked()
{
    ExportWindowFixture f;
    MemoryPrinter printer;
    f.main().setReportPrinter(&printer);
    f.load();
    f.env.dialogs.answers.enqueue(true);
    f.click("Zprava");
    QCOMPARE(printer.prints, 1);
    QVERIFY(printer.printed.startsWith("%PDF"));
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
