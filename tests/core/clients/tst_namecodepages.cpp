// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientRecordFile.h"
#include "core/clients/RecordSave.h"
#include "core/files/CodePage.h"
#include "core/files/HandOverFiles.h"
#include "core/files/SettingFiles.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;
using test::RegisterDirectory;

namespace {


} // namespace

// A name keeps its letters wherever the code page holds them: in the record file, in the names
// derived from it and in the hand-over file that names the record.
class TestNameCodePages : public QObject
{
    Q_OBJECT

private slots:
    // CodePage::use changes the code page for later calls, so cleanup, which QtTest runs after
    // each data row, restores windows-1250.
    void cleanup() { CodePage::use(QStringLiteral("windows-1250")); }
    void roundTrip_data();
    void roundTrip();
};

// Where the page holds the letters, the surname and record name keep them; where it does not, only
// the missing letters are transliterated. The export prefix is the same in any page: three surname
// letters and one first-name letter, transliterated and folded, so Петрова gives P, je, t, Ирина
// gives I, hence FPjetI.
void TestNameCodePages::roundTrip_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("storedSurname");
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QString>("exportPrefix");
    // The exact bytes expected before the first CR LF of the written record, in the row's code
    // page.
    QTest::addColumn<QByteArray>("surnameBytes");
    QTest::newRow("Russian in 1251") << "windows-1251" << u"Петрова"_qs << u"Ирина"_qs << u"Петрова"_qs
                                     << u"Петрова Ирина 05031975"_qs << "FPjetI"
                                     << QByteArray("\xcf\xe5\xf2\xf0\xee\xe2\xe0");
    QTest::newRow("Swedish in 1252") << "windows-1252" << u"Åström"_qs << u"Åsa"_qs << u"Åström"_qs
                                     << u"Åström Åsa 05031975"_qs << "FAAstAA" << QByteArray("\xc5str\xf6m");
    QTest::newRow("Czech in 1250") << "windows-1250" << u"Řezníčková"_qs << u"Jana"_qs << u"Řezníčková"_qs
                                   << u"Řezníčková Jana 05031975"_qs << "FRezJ"
                                   << QByteArray("\xd8\x65zn\xed\xe8kov\xe1");
    // Where the code page lacks the letters they are transliterated, as before.
    QTest::newRow("Russian in 1250") << "windows-1250" << u"Петрова"_qs << u"Ирина"_qs << u"Pjetrova"_qs
                                     << u"Pjetrova Irina 05031975"_qs << "FPjetI" << QByteArray("Pjetrova");
    // Å is not in this page and becomes AA, but ö is, and stays.
    QTest::newRow("Swedish in 1250") << "windows-1250" << u"Åström"_qs << u"Åsa"_qs << u"AAström"_qs
                                     << u"AAström AAsa 05031975"_qs << "FAAstAA" << QByteArray("AAstr\xf6m");
    // Only Ř and č are replaced while í and á stay, so the choice is made per letter, not per
    // name.
    QTest::newRow("Czech in 1252") << "windows-1252" << u"Řezníčková"_qs << u"Jana"_qs << u"Reznícková"_qs
                                   << u"Reznícková Jana 05031975"_qs << "FRezJ" << QByteArray("Rezn\xed\x63kov\xe1");
}

void TestNameCodePages::roundTrip()
{
    QFETCH(QString, codePage);
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    QFETCH(QString, recordName);
    QFETCH(QByteArray, surnameBytes);
    // Set before the plan is made, so every name and byte below is derived in the row's code page.
    CodePage::use(codePage);
    test::TestEnvironment env;
    // Creates the register directory and Dirs::Data, so the save finds both in place.
    QVERIFY(env.files().makePath(RegisterDirectory).ok());
    QVERIFY(env.files().makeDir(Dirs::Data).ok());
    RecordSave::Request request;
    // Identity order is surname, first name, letter, day, month, year; the empty letter keeps it
    // out of the record name, giving Петрова Ирина 05031975.
    request.form.identity = {surname, firstName, "", "05", "03", "1975"};
    request.savedDate = "10.03.2026";
    request.registerDir = RegisterDirectory;

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.recordBaseName, recordName);
    QVERIFY(RecordSave::carryOut(env.files(), env.waits, plan).ok());
    // publishLine writes the record path to the CurrentRecord hand-over file, which is read back
    // below.
    QVERIFY(HandOverFiles::publishLine(env.settings(), env.waits, Setting::CurrentRecord, plan.recordPath));

    // The first stored line must be exactly the surname bytes plus CR LF, showing the code page
    // was used for writing.
    QVERIFY(env.get(plan.recordPath).startsWith(surnameBytes + "\r\n"));
    const auto read = readClientRecord(env.files(), plan.recordPath);
    QVERIFY(read);
    // QTEST compares with the storedSurname column without a QFETCH; it holds the transliterated
    // form where the page lacked letters.
    QTEST(read->surname, "storedSurname");
    QCOMPARE(read->recordBaseName, recordName);
    QTEST(read->exportPrefix, "exportPrefix");
    // The hand-over file holds one line: the register directory, the record name and .txt.
    QCOMPARE(env.files().readLines(Setting::CurrentRecord.path).value(),
             QStringList{RegisterDirectory + recordName + ".txt"});
}

QTEST_GUILESS_MAIN(TestNameCodePages)
#include "tst_namecodepages.moc"
