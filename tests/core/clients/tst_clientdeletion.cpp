// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientDeletion.h"
#include "core/clients/CurrentClient.h"
#include "core/files/SettingFiles.h"
#include "support/FailingDisk.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;
using namespace orvex::test;

namespace {

// The sample client is in the register; another client, whose results are `current`, is open.
struct Register
{
    // The register directory is set and a different record, "Other Eva", is chosen. A client whose
    // results base is `current` is adopted, so the sample client is in the register but not open.
    explicit Register(const QString &current = QStringLiteral("198001011"))
    {
        client.setRegisterDirectory(RegisterDirectory);
        client.chooseRecord(RegisterDirectory + QStringLiteral("Other Eva 01011980.txt"));
        // The adopted client's results base, by default 198001011, is what the "current results"
        // row reuses to provoke DeleteCurrentResults.
        client.adopt(LoadedClient{ResultsFile::pathFor(current), current, {}, {}, {}, true});
        registerSampleClient(env);
        // The sample record plus these three results-side files make the four paths that the "own
        // files" row expects from filesOf.
        for (const char *extension : {".dat", ".dtt", ".scp"})
            env.put(Dirs::clientDataFile(sampleClient().resultsBaseName, QLatin1String(extension)), "x");
    }

    ClientDeletion deletion() { return ClientDeletion(env.context().services(), client); }

    DataDirectory env;
    CurrentClient client;
};

} // namespace

class TestClientDeletion : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void currentRecordIsNotDeletable();
    void recordAndResultsGo();
    void refusedFileKeepsNoneOfTheOthers();
};

void TestClientDeletion::refusals_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("recordBaseName");
    QTest::addColumn<QString>("resultsBaseName");
    // The refusal is stored as the Problem's int value so the column has a plain type; 0 means
    // filesOf must succeed.
    QTest::addColumn<int>("refusal"); // 0: none

    const ClientRecord sample = sampleClient();
    QTest::newRow("own files") << RecordPath << sample.recordBaseName << sample.resultsBaseName << 0;
    // A "..\" prefix would reach outside the register directory, so filesOf refuses it as
    // DeleteUnsafeNames.
    QTest::newRow("name leads out") << RecordPath << "..\\" + sample.recordBaseName << sample.resultsBaseName
                                    << int(Problem::DeleteUnsafeNames);
    QTest::newRow("results lead out") << RecordPath << sample.recordBaseName << QStringLiteral("..\\x")
                                      << int(Problem::DeleteUnsafeNames);
    // The chosen file lies in the register but is not named after recordBaseName, so it counts as
    // a stray copy and not the client's record.
    QTest::newRow("a copy") << RegisterDirectory + "copy.txt" << sample.recordBaseName << sample.resultsBaseName
                            << int(Problem::DeleteStrayCopy);
    // Here resultsBaseName equals that of the client adopted by Register, so deleting would take
    // the open client's results.
    QTest::newRow("current results") << RecordPath << sample.recordBaseName << QStringLiteral("198001011")
                                     << int(Problem::DeleteCurrentResults);
}

void TestClientDeletion::refusals()
{
    QFETCH(QString, chosen);
    QFETCH(QString, recordBaseName);
    QFETCH(QString, resultsBaseName);
    QFETCH(int, refusal);

    Register r;
    const Expected<QStringList> files = r.deletion().filesOf(chosen, recordBaseName, resultsBaseName);

    if (refusal == 0) {
        QVERIFY(files.ok());
        QCOMPARE(files->size(), 4);
        QCOMPARE(files->first(), RecordPath);
    } else {
        QVERIFY(!files.ok());
        QCOMPARE(int(files.error().what), refusal);
        // On every refusal the error names the chosen record path, not the offending base name.
        QCOMPARE(files.error().path, chosen);
    }
}

void TestClientDeletion::currentRecordIsNotDeletable()
{
    Register r;
    // Choosing the record in upper case still makes it current, so isCurrent must compare paths
    // without regard to case.
    r.client.chooseRecord(RecordPath.toUpper());
    QVERIFY(r.deletion().isCurrent(RecordPath));
    // A fresh Register has "Other Eva" chosen, so the sample record is not current there.
    QVERIFY(!Register().deletion().isCurrent(RecordPath));
}

// The record and every results file go; one that is missing already is no failure.
void TestClientDeletion::recordAndResultsGo()
{
    Register r;
    // The .dtt file is removed beforehand; run must treat the already missing file as gone, not as
    // a failure.
    QVERIFY(r.env.files().erase(Dirs::clientDataFile(sampleClient().resultsBaseName, QStringLiteral(".dtt"))).ok());
    ClientDeletion deletion = r.deletion();
    const QStringList files = *deletion.filesOf(RecordPath, sampleClient().recordBaseName,
                                                sampleClient().resultsBaseName);

    // run returns the errors it met; an empty list means every path was removed.
    QVERIFY(deletion.run(files).isEmpty());

    for (const QString &path : files)
        QVERIFY2(!r.env.files().exists(path), qPrintable(path));
}

// A results file the system refuses to delete is told; the record and the other files still go.
void TestClientDeletion::refusedFileKeepsNoneOfTheOthers()
{
    Register r;
    const QString refused = Dirs::clientDataFile(sampleClient().resultsBaseName, QStringLiteral(".dtt"));
    // Only Remove steps fail, with EACCES, and only for the file named by onlyFile, so just the
    // sample client's .dtt is refused.
    FailingDisk disk(r.env.files(), EACCES);
    disk.steps = {DiskStep::Remove};
    disk.onlyFile = sampleClient().resultsBaseName + QStringLiteral(".dtt");
    ClientDeletion deletion = r.deletion();
    const QStringList files = *deletion.filesOf(RecordPath, sampleClient().recordBaseName,
                                                sampleClient().resultsBaseName);

    const QList<Error> failures = deletion.run(files);

    // Exactly one error comes back, for the .dtt path; deleting carries on past it instead of
    // stopping.
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().path, refused);
    QCOMPARE(failures.first().what, Problem::FileUndeletable);
    // After the run only the refused file still exists; every other path, the record included, is
    // gone.
    for (const QString &path : files)
        QCOMPARE(r.env.files().exists(path), path == refused);
}

QTEST_MAIN(TestClientDeletion)
#include "tst_clientdeletion.moc"
