// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/AnalysisSave.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "core/text/DateTimeValue.h"
#include "support/FailingDisk.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace orvex;

class TestAnalysisSave : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheResultsFileAsItWas();
};

// The output list's save meets a full disk: the results file keeps every byte, nothing is left
// beside it, and the error names the file and the reason.
void TestAnalysisSave::fullDiskKeepsTheResultsFileAsItWas()
{
    test::TestEnvironment env;
    const QString path = ResultsFile::pathFor(QStringLiteral("197503051"));
    auto record = std::make_unique<ResultsRecord>();
    record->makeEmpty(DateTimeValue::fromDateTime(env.clock.now()));
    env.put(path, {});
    QVERIFY(ResultsFile::write(env.files(), path, *record).ok());
    const auto files = env.snapshot();
    record->out(1, 1, 1) = 7.83;
    record->out(1, ResultsRecord::OutCountRow, 1) = 1;
    test::FailingDisk disk(env.files());

    const Outcome failed = AnalysisSave::saveResults(env.files(), path, *record);

    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::OutputListUnsaved);
    QCOMPARE(failed.error().path, path);
    QCOMPARE(failed.error().fault, FileFault::DiskFull);
    QCOMPARE(env.snapshot(), files);
}

QTEST_GUILESS_MAIN(TestAnalysisSave)
#include "tst_analysissave.moc"
