// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/RecordSave.h"
#include "core/files/SettingFiles.h"
#include "support/FailingDisk.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;
using test::RecordPath;
using test::RegisterDirectory;

// Registers Request with Qt's meta-type system so refusals_data can put whole requests in a
// column.
Q_DECLARE_METATYPE(orvex::RecordSave::Request)

namespace {

// Built once from sampleClient; identityOf, editOfSample and the expected names below all derive
// from it.
const ClientRecord Sample = test::sampleClient();

// Splits the stored birth date into the day, month and year parts the form identity holds, in the
// order surname, first name, letter, day, month, year.
ClientIdentity identityOf(const ClientRecord &record)
{
    return {record.surname,    record.firstName,  record.letter,
            record.birthDay(), record.birthMonth(), record.birthYear()};
}

// A new-client request with loaded left unset. The Cyrillic address is transliterated when the
// record is built, to Ul. Ščukina 5 in both modes; phone and e-mail are values the field checks
// accept.
RecordSave::Request newClient(const ClientIdentity &identity = identityOf(Sample))
{
    RecordSave::Request request;
    request.form.identity = identity;
    request.form.address1 = u"Ул. Щукина 5"_qs;
    request.form.phone = "123456789";
    request.form.email = "jana@example.cz";
    request.savedDate = "10.03.2026";
    request.registerDir = RegisterDirectory;
    return request;
}

// The sample client as loaded from her record file.
RecordSave::Request editOfSample()
{
    // Setting loaded turns the request into an edit: the plan compares the form identity with the
    // loaded one and reuses the loaded resultsBaseName.
    RecordSave::Request request = newClient();
    request.loaded = RecordSave::Loaded{identityOf(Sample), Sample.recordBaseName, Sample.exportSubdir,
                                        Sample.exportPrefix, Sample.resultsBaseName};
    return request;
}

// Register file names, taken before and after a save to show nothing was added, removed or
// renamed.
QStringList registerFiles(const test::TestEnvironment &env)
{
    return env.files().fileNames(RegisterDirectory);
}

} // namespace

class TestRecordSave : public QObject
{
    Q_OBJECT

private slots:
    void newClientRecord_data();
    void newClientRecord();
    void sameNewClientBecomesCurrentUnchanged();
    void edit_data();
    void edit();
    void refusals_data();
    void refusals();
    void recordWithoutNamesGetsThem();
    void renameWritesFirstAndRemovesOldOnlyThen();
    void fullDiskKeepsTheRecordsAsTheyWere();
    void accentedRecordWithAFoldedTwinStaysEditable();
};

// In ASCII mode the record base name and export subdirectory lose their accents; the surname line
// and the address keep theirs in both rows.
void TestRecordSave::newClientRecord_data()
{
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("code page") << false << u"Nováková Jana 05031975"_qs << u"Ul. Ščukina 5"_qs;
    QTest::newRow("ascii") << true << "Novakova Jana 05031975" << u"Ul. Ščukina 5"_qs;
}

void TestRecordSave::newClientRecord()
{
    QFETCH(bool, ascii);
    QFETCH(QString, name);
    QFETCH(QString, address);
    test::TestEnvironment env;
    // With 197503051 taken, the next counter is used: 1975, 03, 05 with counter 1 is taken, so the
    // new record gets 197503052.
    env.putFlag(Dirs::clientDataFile("197503051", ".scp")); // taken by another client
    RecordSave::Request request = newClient();
    request.asciiMode = ascii;
    request.animal = true;

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.recordBaseName, name);
    QCOMPARE(plan.recordPath, RegisterDirectory + name + ".txt");
    // A new client replaces nothing, so no old file is to be removed.
    QVERIFY(plan.obsoletePath.isEmpty());
    QVERIFY(plan.record);
    const QStringList lines = clientRecordLines(*plan.record);
    QCOMPARE(lines.mid(0, 17),
             (QStringList{u"Nováková"_qs, "Jana", "05.03.1975", address, "", "", "", "A", "10.03.2026", "", name, "",
                          ascii ? "Novakova Jana 1975" : u"Nováková Jana 1975"_qs, "FNovJ", "197503052",
                          "123456789", "jana@example.cz"}));
}

// A new-client request whose record name already exists: the plan points at that file and carryOut
// leaves its bytes untouched, even though it holds only two lines.
void TestRecordSave::sameNewClientBecomesCurrentUnchanged()
{
    test::TestEnvironment env;
    env.putLines(RecordPath, {u"Nováková"_qs, "Jana"});
    const RecordSave::Plan plan = RecordSave::plan(env.files(), newClient());
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.recordPath, RecordPath);
    QVERIFY(!plan.record); // what was typed is dropped
    const QByteArray before = env.get(RecordPath);
    QVERIFY(RecordSave::carryOut(env.files(), env.waits, plan).ok());
    QCOMPARE(env.get(RecordPath), before);
}

// Edits of the sample's surname: identityChanged and the derived names follow the new surname, and
// replacesOld says whether the old file is retired.
void TestRecordSave::edit_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<bool>("identityChanged");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subdir");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("replacesOld");
    QTest::newRow("address only") << u"Nováková"_qs << false << u"Nováková Jana 05031975"_qs
                                  << u"Nováková Jana 1975"_qs << "FNovJ" << false;
    QTest::newRow("new surname") << u"Dvořáková"_qs << true << u"Dvořáková Jana 05031975"_qs
                                 << u"Dvořáková Jana 1975"_qs << "FDvoJ" << true;
    // The same file on a system that ignores the case of names.
    QTest::newRow("case only") << u"NOVÁKOVÁ"_qs << true << u"NOVÁKOVÁ Jana 05031975"_qs << u"NOVÁKOVÁ Jana 1975"_qs
                               << "FNOVJ" << false;
}

void TestRecordSave::edit()
{
    QFETCH(QString, surname);
    QFETCH(bool, identityChanged);
    QFETCH(QString, name);
    QFETCH(QString, subdir);
    QFETCH(QString, prefix);
    QFETCH(bool, replacesOld);
    test::TestEnvironment env;
    // The loaded record exists on disk, so a changed surname has an old file to retire.
    env.putLines(RecordPath, {u"Nováková"_qs});
    RecordSave::Request request = editOfSample();
    request.form.identity.surname = surname;

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.identityChanged, identityChanged);
    QCOMPARE(plan.recordBaseName, name);
    QVERIFY(plan.record);
    QCOMPARE(plan.record->recordBaseName, name);
    QCOMPARE(plan.record->exportSubdir, subdir);
    QCOMPARE(plan.record->exportPrefix, prefix);
    QCOMPARE(plan.record->resultsBaseName, QString("197503051")); // never renumbered
    // obsoletePath names the file removed after the new one is written; it is empty for an address
    // edit and for a change of case only.
    QCOMPARE(plan.obsoletePath, replacesOld ? RecordPath : QString());
}

// Each row must be refused before anything is written, and the refusal detail must contain the
// offending text.
void TestRecordSave::refusals_data()
{
    QTest::addColumn<RecordSave::Request>("request");
    QTest::addColumn<QString>("named"); // the refusal names it

    RecordSave::Request slash = newClient();
    // Slashes, backslashes and a drive colon in any identity part, the date included, are refused,
    // since the record name becomes a file name in the register directory.
    slash.form.identity.surname = "../../DuzIdUzu9/x";
    QTest::newRow("slash in the surname") << slash << "../../DuzIdUzu9/x";
    RecordSave::Request backslash = newClient();
    backslash.form.identity.firstName = "..\\..\\x";
    QTest::newRow("backslash in the first name") << backslash << "..\\..\\x";
    RecordSave::Request drive = editOfSample();
    drive.form.identity.surname = "C:";
    QTest::newRow("drive in an edit") << drive << "C:";
    RecordSave::Request date = newClient();
    date.form.identity.day = "/";
    QTest::newRow("slash in the date") << date << "/";
    RecordSave::Request onto = editOfSample();
    // Renaming Jana to Eva would land on Eva's existing record, so the edit is refused rather than
    // overwrite it.
    onto.form.identity.firstName = "Eva";
    QTest::newRow("another client's name") << onto << u"Nováková Eva 05031975"_qs;
    // Nový Petr, born 01.01.1950, needs a number starting 19500101, and refusals marks every
    // counter from 1 to 255 as taken.
    RecordSave::Request full = newClient({"Nový", "Petr", "", "01", "01", "1950"});
    QTest::newRow("all numbers taken") << full << "19500101";
}

void TestRecordSave::refusals()
{
    QFETCH(RecordSave::Request, request);
    QFETCH(QString, named);
    test::TestEnvironment env;
    const QString eva = RegisterDirectory + u"Nováková Eva 05031975.txt"_qs;
    env.putLines(RecordPath, {u"Nováková"_qs, "Jana"});
    env.putLines(eva, {u"Nováková"_qs, "Eva"});
    // Odd counters get .scp and even ones .dat, so the refusal shows that a file of either
    // extension makes its number taken.
    for (int n = 1; n <= 255; ++n)
        env.putFlag(Dirs::clientDataFile("19500101" + QString::number(n), n % 2 ? ".scp" : ".dat"));
    const QStringList before = registerFiles(env);
    const QByteArray janaBefore = env.get(RecordPath);
    const QByteArray evaBefore = env.get(eva);

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(plan.refusal);
    QVERIFY(plan.refusal->detail.contains(named));
    QVERIFY(!plan.record);
    // carryOut of a refused plan reports ok and changes nothing; the checks below compare the
    // register and both records with their earlier state.
    QVERIFY(RecordSave::carryOut(env.files(), env.waits, plan).ok());
    QCOMPARE(registerFiles(env), before);
    QCOMPARE(env.get(RecordPath), janaBefore);
    QCOMPARE(env.get(eva), evaBefore);
}

// An edit whose loaded record lacks its base name and resultsBaseName: the plan derives both from
// the identity; with no numbers taken the counter is 1, giving 197503051, and no old file is
// removed.
void TestRecordSave::recordWithoutNamesGetsThem()
{
    test::TestEnvironment env;
    RecordSave::Request request = editOfSample();
    request.loaded->loadedRecordBaseName.clear();
    request.loaded->resultsBaseName.clear();
    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.recordPath, RecordPath);
    QCOMPARE(plan.record->resultsBaseName, QString("197503051"));
    QVERIFY(plan.obsoletePath.isEmpty());
}

// A changed surname writes the new record first and removes the old one only after that write
// succeeded.
void TestRecordSave::renameWritesFirstAndRemovesOldOnlyThen()
{
    test::TestEnvironment env;
    env.putLines(RecordPath, {u"Nováková"_qs});
    RecordSave::Request request = editOfSample();
    request.form.identity.surname = u"Dvořáková"_qs;
    const QString renamed = RegisterDirectory + u"Dvořáková Jana 05031975.txt"_qs;

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QCOMPARE(plan.recordPath, renamed);

    // Something in the way of the new file: the old record must survive.
    QDir().mkpath(env.files().nativePath(renamed));
    const Outcome failed = RecordSave::carryOut(env.files(), env.waits, plan);
    // saved is false and the error names the new path, not the old one.
    QVERIFY(!RecordSave::saved(failed));
    QCOMPARE(failed.error().path, renamed);
    QVERIFY(env.files().exists(RecordPath));

    QDir().rmdir(env.files().nativePath(renamed));
    // Once the directory is gone the same plan succeeds; the old file is removed and the new
    // file's fifteenth line keeps 197503051.
    QVERIFY(RecordSave::carryOut(env.files(), env.waits, plan).ok());
    QVERIFY(!env.files().exists(RecordPath));
    QCOMPARE(env.files().readLines(renamed)->at(14), QString("197503051"));
}

// An accented record with an unaccented twin: editing the accented one must not count the twin as
// a clash, must write the accented file and must leave the twin byte for byte.
void TestRecordSave::accentedRecordWithAFoldedTwinStaysEditable()
{
    test::TestEnvironment env;
    const QString twin = RegisterDirectory + "Novakova Jana 05031975.txt";
    env.putLines(RecordPath, {u"Nováková"_qs});
    env.putLines(twin, {"Novakova"});
    const QByteArray twinBefore = env.get(twin);
    RecordSave::Request request = editOfSample();
    request.form.address1 = "Brno";

    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QVERIFY(!plan.refusal);
    QCOMPARE(plan.recordPath, RecordPath);
    QVERIFY(plan.obsoletePath.isEmpty());
    QVERIFY(RecordSave::carryOut(env.files(), env.waits, plan).ok());
    // Index 3 is address1, so Brno here shows the edit reached the accented file.
    QCOMPARE(env.files().readLines(RecordPath)->at(3), QString("Brno"));
    QCOMPARE(env.get(twin), twinBefore);
}

// A renamed record on a full disk: the new one cannot be written, so the old one stays, unchanged.
void TestRecordSave::fullDiskKeepsTheRecordsAsTheyWere()
{
    test::TestEnvironment env;
    env.putLines(RecordPath, {u"Nováková"_qs, "Jana"});
    RecordSave::Request request = editOfSample();
    request.form.identity.surname = u"Dvořáková"_qs;
    const RecordSave::Plan plan = RecordSave::plan(env.files(), request);
    QCOMPARE(plan.obsoletePath, RecordPath);
    const auto files = env.snapshot();
    // With FailingDisk in place, writes through env.files() fail as a full disk; the outcome must
    // report FileUnwritable and FileFault::DiskFull on the new path.
    test::FailingDisk disk(env.files());

    const Outcome failed = RecordSave::carryOut(env.files(), env.waits, plan);

    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::FileUnwritable);
    QCOMPARE(failed.error().path, plan.recordPath);
    QCOMPARE(failed.error().fault, FileFault::DiskFull);
    QVERIFY(!RecordSave::saved(failed));
    // The earlier snapshot must match exactly: no partial new file, and the old record still in
    // place.
    QCOMPARE(env.snapshot(), files);
}

QTEST_GUILESS_MAIN(TestRecordSave)
#include "tst_recordsave.moc"
