// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CodePage.h"
#include "core/files/ReplacementGroup.h"
#include "support/FailingDisk.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <cerrno>
#include <functional>

using namespace orvex;

// Qt Test cases for the file layer seen through a TestEnvironment. They cover code-page text, line
// endings, atomic replacement of single files and groups, mapping of system errors, settings
// files, and contents served from memory.
class TestFileLayer : public QObject
{
    Q_OBJECT

private slots:
    void codePageRoundTrip_data();
    void codePageRoundTrip();
    void linesEndCrLfAndReadEitherWay();
    void writeReplacesAtomically();
    void userFilesBesideASavedFileSurvive_data();
    void userFilesBesideASavedFileSurvive();
    void staleTemporaryOfOursIsRemoved();
    void staleTemporaryBehindALinkIsRemovedByAGroup();
    void refusedWriteLeavesTheFileAsItWas_data();
    void refusedWriteLeavesTheFileAsItWas();
    void groupReplacesEveryFileKeepingPermissions();
    void groupFailureBeforeTheFirstReplacementChangesNothing();
    void groupFailureMidwayKeepsTheFilesBefore();
    void groupChangesNothingUntilItCommits();
    void settingKindsAndDefaults();
    void freshMachineDefaults();
    void damagedValueReportedOnceAndDefaultUsed_data();
    void damagedValueReportedOnceAndDefaultUsed();
    void damagedValueReadBeforeAnyoneListensIsToldLater();
    void failedSettingWriteIsToldOnlyToTheObserver_data();
    void failedSettingWriteIsToldOnlyToTheObserver();
    void makeDirCreatesOneLevel();
    void contentsInMemoryStandInForTheDisk();
};

void TestFileLayer::codePageRoundTrip_data()
{
    // No row sets a code page, so these rows rely on the page CodePage has when the test starts. A
    // character the page lacks becomes one '?'.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("ascii") << "abc 123" << QByteArray("abc 123") << "abc 123";
    QTest::newRow("czech") << "Nováková Řehoř" << QByteArray("Nov\xe1kov\xe1 \xd8" "eho\xf8")
                           << "Nováková Řehoř";
    QTest::newRow("german") << "Müller" << QByteArray("M\xfcller") << "Müller";
    QTest::newRow("not in the code page") << "Юрий €x" << QByteArray("???? \x80x") << "???? €x";
    QTest::newRow("cjk") << "名x" << QByteArray("?x") << "?x";
    // A surrogate pair is one character, so it yields a single '?', not two. A lone surrogate also
    // yields one '?'.
    QTest::newRow("surrogate pair") << "\U0001F600x" << QByteArray("?x") << "?x";
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) + "x" << QByteArray("?x") << "?x";
}

void TestFileLayer::codePageRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    QCOMPARE(CodePage::encode(text), bytes);
    QCOMPARE(CodePage::decode(bytes), readBack);
}

void TestFileLayer::linesEndCrLfAndReadEitherWay()
{
    test::TestEnvironment env;
    const QString path = "C:\\DuzIdUzu9\\x.txt";
    // The directory is made first because replacing does not create missing directories, as the
    // next test shows.
    QVERIFY(env.files().makeDir("C:\\DuzIdUzu9").ok());
    // Every line is written with CRLF after it, the last one included. Text is written through the
    // code page.
    QVERIFY(env.files().replaceLines(path, {"a", "", "č"}).ok());
    QCOMPARE(env.get(path), QByteArray("a\r\n\r\n\xe8\r\n"));
    QCOMPARE(*env.files().readLines(path), QStringList({"a", "", "č"}));

    env.put(path, "one\ntwo\r\nthree");
    // Reading accepts LF and CRLF alike, and a final line without an ending is kept. A missing
    // file gives an error instead of a list.
    QCOMPARE(*env.files().readLines(path), QStringList({"one", "two", "three"}));
    QVERIFY(!env.files().readLines("C:\\DuzIdUzu9\\missing.txt"));
}

void TestFileLayer::writeReplacesAtomically()
{
    test::TestEnvironment env;
    const QString path = "C:\\DuzIdUzu9\\data.bin";
    env.put(path, "old content");
    QVERIFY(env.files().replace(path, QByteArray("new")).ok());
    QCOMPARE(env.get(path), QByteArray("new"));
    // No temporary file is left beside it.
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"data.bin"}));
    // A write into a directory that does not exist fails and says which file.
    const Outcome failed = env.files().replace("C:\\Nowhere\\x.bin", QByteArray("x"));
    // The error names the file in the Windows form the caller used, not the native path. The fault
    // is mapped from the system's reason.
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::FileUnwritable);
    QCOMPARE(failed.error().path, QString("C:\\Nowhere\\x.bin"));
    QVERIFY(!failed.error().detail.isEmpty());
    QCOMPARE(failed.error().fault, FileFault::NotFound);
}

// Files of the practitioner's own beside ours, however much their names look like a temporary.
void TestFileLayer::userFilesBesideASavedFileSurvive_data()
{
    // Cleanup after a save must leave alone names that only resemble a temporary. That covers a
    // suffix after the saved name, the .~orvex- prefix without .tmp, and upper-case letters in the
    // random part.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("userFile");
    QTest::newRow("results file") << "C:\\DuzIdUzu9\\ClientDatFull\\197503051.scp" << "197503051.scp.backup";
    QTest::newRow("hand-over file") << "C:\\DuzIdUzu9\\AdresaAkt.txt" << "AdresaAkt.txt.backup";
    QTest::newRow("export file") << "C:\\OrvexTherapy\\Program\\SNovJ12.txt" << "SNovJ12.txt.old123";
    QTest::newRow("our prefix, no suffix") << "C:\\DuzIdUzu9\\AdresaAkt.txt" << ".~orvex-AdresaAkt.txt.k3x9q2";
    QTest::newRow("our shape, letters we never draw")
        << "C:\\DuzIdUzu9\\AdresaAkt.txt" << ".~orvex-AdresaAkt.txt.K3X9Q2.tmp";
}

void TestFileLayer::userFilesBesideASavedFileSurvive()
{
    QFETCH(QString, saved);
    QFETCH(QString, userFile);
    test::TestEnvironment env;
    const QString directory = saved.left(saved.lastIndexOf('\\') + 1);
    env.put(saved, "old");
    env.put(directory + userFile, "the practitioner's");

    QVERIFY(env.files().replace(saved, QByteArray("new")).ok());
    // The file is saved twice, so the second save runs its cleanup with the user file still
    // present beside it.
    QVERIFY(env.files().replace(saved, QByteArray("newer")).ok());

    QCOMPARE(env.get(directory + userFile), QByteArray("the practitioner's"));
    // Two names remain, the saved file and the user's file, so no temporary was left either.
    QCOMPARE(env.files().fileNames(directory).size(), 2);
}

// A save killed before its rename leaves its temporary; the next save of that file removes it, and
// only it. The directory is listed once, so a later save of the other file still finds its own.
void TestFileLayer::staleTemporaryOfOursIsRemoved()
{
    // Only the temporary named after the file being saved is removed. The other file's temporary
    // stays until that file is saved. The expected lists follow the order fileNames gives, with
    // the dot name first.
    test::TestEnvironment env;
    const QString stale = ".~orvex-AdresaAkt.txt.k3x9q2.tmp";
    const QString othersStale = ".~orvex-DatKlCest.txt.k3x9q2.tmp";
    env.put("C:\\DuzIdUzu9\\" + stale, "half");
    env.put("C:\\DuzIdUzu9\\" + othersStale, "half");

    QVERIFY(env.files().replace("C:\\DuzIdUzu9\\AdresaAkt.txt", QByteArray("new")).ok());
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({othersStale, "AdresaAkt.txt"}));

    QVERIFY(env.files().replaceAll({{"C:\\DuzIdUzu9\\DatKlCest.txt", "new"}}).ok());
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"AdresaAkt.txt", "DatKlCest.txt"}));
}

// A file that is a link is replaced where the link leads, and its stale temporary is found there.
void TestFileLayer::staleTemporaryBehindALinkIsRemovedByAGroup()
{
    test::TestEnvironment env;
    const QString stale = ".~orvex-DatKlCest.txt.k3x9q2.tmp";
    env.put("C:\\Elsewhere\\DatKlCest.txt", "old");
    env.put("C:\\Elsewhere\\" + stale, "half");
    env.put("C:\\DuzIdUzu9\\AdresaAkt.txt", "beside");
    // The native link in DuzIdUzu9 points at the real file in Elsewhere, by its absolute path.
    QVERIFY(QFile::link(env.files().nativePath("C:\\Elsewhere\\DatKlCest.txt"),
                        env.files().nativePath("C:\\DuzIdUzu9\\DatKlCest.txt")));

    ReplacementGroup group(env.files());
    QVERIFY(group.add("C:\\DuzIdUzu9\\DatKlCest.txt", QByteArray("new")).ok());
    QVERIFY(group.commit().ok());

    // The new bytes land in the link's target. The Elsewhere listing proves that the stale
    // temporary there was removed and no new one was left.
    QCOMPARE(env.get("C:\\Elsewhere\\DatKlCest.txt"), QByteArray("new"));
    QCOMPARE(env.files().fileNames("C:\\Elsewhere"), QStringList{"DatKlCest.txt"});
}

// Whatever the system refuses, the file keeps its old bytes, no temporary stays, and the error says
// why in the terms the messages use.
void TestFileLayer::refusedWriteLeavesTheFileAsItWas_data()
{
    // Each row maps an errno to the FileFault the messages use. Several system reasons share one
    // fault, and any reason the table does not name falls to Unrecognised.
    QTest::addColumn<int>("systemError");
    QTest::addColumn<FileFault>("fault");
    QTest::newRow("no space") << ENOSPC << FileFault::DiskFull;
    QTest::newRow("quota") << EDQUOT << FileFault::DiskFull;
    QTest::newRow("permission") << EACCES << FileFault::AccessDenied;
    QTest::newRow("not permitted") << EPERM << FileFault::AccessDenied;
    QTest::newRow("read-only") << EROFS << FileFault::ReadOnly;
    QTest::newRow("missing") << ENOENT << FileFault::NotFound;
    QTest::newRow("file for a folder") << ENOTDIR << FileFault::NotFound;
    QTest::newRow("folder for a file") << EISDIR << FileFault::Unrecognised;
    QTest::newRow("name too long") << ENAMETOOLONG << FileFault::Unrecognised;
    QTest::newRow("too many links") << ELOOP << FileFault::Unrecognised;
    QTest::newRow("file too large") << EFBIG << FileFault::Unrecognised;
    QTest::newRow("busy") << EBUSY << FileFault::InUse;
    QTest::newRow("text busy") << ETXTBSY << FileFault::InUse;
    QTest::newRow("input/output") << EIO << FileFault::Unrecognised;
}

void TestFileLayer::refusedWriteLeavesTheFileAsItWas()
{
    QFETCH(int, systemError);
    QFETCH(FileFault, fault);
    test::TestEnvironment env;
    const QString path = "C:\\DuzIdUzu9\\data.bin";
    env.put(path, "old content");
    // FailingDisk makes the file layer's system calls fail with the given errno. It stays in
    // effect for the rest of the function, the makeDir below included.
    test::FailingDisk disk(env.files(), systemError);

    const Outcome failed = env.files().replace(path, QByteArray("new"));

    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::FileUnwritable);
    QCOMPARE(failed.error().path, path);
    QCOMPARE(failed.error().fault, fault);
    // detail is the system's own text for the errno, as qt_error_string gives it.
    QCOMPARE(failed.error().detail, qt_error_string(systemError));
    QCOMPARE(env.get(path), QByteArray("old content"));
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"data.bin"}));

    const Outcome notCreated = env.files().makeDir("C:\\DuzIdUzu9\\Sub");
    QVERIFY(!notCreated.ok());
    // Making a directory fails with DirectoryUncreatable but carries the same fault. The directory
    // is not left behind.
    QCOMPARE(notCreated.error().what, Problem::DirectoryUncreatable);
    QCOMPARE(notCreated.error().fault, fault);
    QVERIFY(!env.files().exists("C:\\DuzIdUzu9\\Sub"));
}

void TestFileLayer::groupReplacesEveryFileKeepingPermissions()
{
    test::TestEnvironment env;
    const QString kept = "C:\\DuzIdUzu9\\kept.txt";
    const QString single = "C:\\DuzIdUzu9\\single.txt";
    env.put(kept, "old");
    QFile::setPermissions(env.files().nativePath(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions keptPermissions = QFile::permissions(env.files().nativePath(kept));
    QVERIFY(env.files().replace(single, QByteArray("one")).ok());
    // makePath makes C:\Other first, because the group cannot write into a missing directory.
    QVERIFY(env.files().makePath("C:\\Other").ok());
    QVERIFY(env.files().replaceAll({{kept, "new"}, {"C:\\DuzIdUzu9\\a.txt", "a"}, {"C:\\Other\\b.txt", "b"}}).ok());
    QCOMPARE(env.get(kept), QByteArray("new"));
    QCOMPARE(env.get("C:\\DuzIdUzu9\\a.txt"), QByteArray("a"));
    QCOMPARE(env.get("C:\\Other\\b.txt"), QByteArray("b"));
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"a.txt", "kept.txt", "single.txt"}));
    // A replaced file keeps its permissions; a new one gets those of a single new file.
    QCOMPARE(QFile::permissions(env.files().nativePath(kept)), keptPermissions);
    QCOMPARE(QFile::permissions(env.files().nativePath("C:\\DuzIdUzu9\\a.txt")),
             QFile::permissions(env.files().nativePath(single)));
}

void TestFileLayer::groupFailureBeforeTheFirstReplacementChangesNothing()
{
    test::TestEnvironment env;
    const QString kept = "C:\\DuzIdUzu9\\kept.txt";
    env.put(kept, "old");
    // The missing directory is found before anything is renamed. So kept still has its old bytes,
    // and no temporary remains in DuzIdUzu9.
    const Outcome failed = env.files().replaceAll({{kept, "new"}, {"C:\\Nowhere\\x.bin", "x"}});
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::FileUnwritable);
    QCOMPARE(failed.error().path, QString("C:\\Nowhere\\x.bin"));
    QVERIFY(!failed.error().detail.isEmpty());
    QCOMPARE(env.get(kept), QByteArray("old"));
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"kept.txt"}));
}

void TestFileLayer::groupFailureMidwayKeepsTheFilesBefore()
{
    test::TestEnvironment env;
    const QString first = "C:\\DuzIdUzu9\\first.txt";
    const QString blocked = "C:\\DuzIdUzu9\\blocked.txt";
    const QString last = "C:\\DuzIdUzu9\\last.txt";
    // Putting a file under blocked makes blocked a directory. That makes the second replacement
    // fail after the first has already been renamed into place.
    env.put(blocked + "\\inside", {}); // a directory where the file should go
    env.put(last, "old");
    const Outcome failed = env.files().replaceAll({{first, "1"}, {blocked, "2"}, {last, "3"}});
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().path, blocked);
    // Files replaced before the failure keep their new bytes, and later ones keep their old bytes.
    // The listing shows that the temporaries for both were removed.
    QCOMPARE(env.get(first), QByteArray("1"));
    QVERIFY(env.files().isDir(blocked));
    QCOMPARE(env.get(last), QByteArray("old"));
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"first.txt", "last.txt"}));
}

// A group holds its files' new bytes aside until it commits; one dropped uncommitted leaves every
// file as it was and no temporary. A commit replaces only what was added since the last one.
void TestFileLayer::groupChangesNothingUntilItCommits()
{
    // The second add of first comes after a commit, so it is a new pending change. Dropping the
    // group at the end of the block discards it along with second's.
    test::TestEnvironment env;
    const QString first = "C:\\DuzIdUzu9\\first.txt";
    const QString second = "C:\\DuzIdUzu9\\second.txt";
    env.put(first, "old");
    env.put(second, "old");
    {
        ReplacementGroup group(env.files());
        QVERIFY(group.add(first, QByteArray("new")).ok());
        QCOMPARE(env.get(first), QByteArray("old"));
        QVERIFY(group.commit().ok());
        QCOMPARE(env.get(first), QByteArray("new"));
        QVERIFY(group.add(second, QByteArray("new")).ok());
        QVERIFY(group.add(first, QByteArray("newer")).ok());
    }
    QCOMPARE(env.get(first), QByteArray("new"));
    QCOMPARE(env.get(second), QByteArray("old"));
    QCOMPARE(env.files().fileNames("C:\\DuzIdUzu9"), QStringList({"first.txt", "second.txt"}));
}

void TestFileLayer::settingKindsAndDefaults()
{
    test::TestEnvironment env;
    Settings &s = env.settings();
    // Settings live in the data directory, which must exist before any setting can be written, as
    // failedSettingWriteIsToldOnlyToTheObserver shows.
    QVERIFY(env.files().makeDir(Dirs::Data).ok());

    QVERIFY(!s.flag(Setting::OpenLast));
    // A flag is the existence of its file. Setting it makes an empty file and clearing it removes
    // the file.
    QVERIFY(s.setFlag(Setting::OpenLast, true));
    QVERIFY(s.flag(Setting::OpenLast));
    QCOMPARE(env.get(Setting::OpenLast.path), QByteArray());
    QVERIFY(s.setFlag(Setting::OpenLast, false));
    QVERIFY(!s.flag(Setting::OpenLast));
    QVERIFY(s.setFlag(Setting::OpenLast, false)); // clearing a missing flag is no error
    env.put(Setting::DarkColor.path, "content");  // a flag with content still counts
    QVERIFY(s.flag(Setting::DarkColor));

    // A byte setting is one byte on disk. Reading takes the first byte, so in a longer file the
    // later bytes are ignored.
    QVERIFY(s.writeByte(Setting::DefaultMinutes, 6));
    QCOMPARE(env.get(Setting::DefaultMinutes.path), QByteArray("\x06"));
    QCOMPARE(s.byte(Setting::DefaultMinutes), 6);
    env.put(Setting::Limit.path, QByteArray("\xc8\x01\x02")); // longer file: first byte
    QCOMPARE(s.byte(Setting::Limit), 200);

    // An integer setting is four bytes, least significant first. So -2 is written as FE FF FF FF
    // and read back as -2.
    QVERIFY(s.writeInteger(Setting::Language, -2));
    QCOMPARE(env.get(Setting::Language.path), QByteArray("\xfe\xff\xff\xff"));
    QCOMPARE(s.integer(Setting::Language), -2);

    QVERIFY(s.writeLines(Setting::RegisterDir, {"D:\\Reg\\ ", "second"}));
    // line() returns the first stored line exactly, trailing space included. lines() returns all
    // of them.
    QCOMPARE(s.line(Setting::RegisterDir), QString("D:\\Reg\\ "));
    QCOMPARE(s.lines(Setting::RegisterDir).size(), 2);
    QVERIFY(env.problems.errors.isEmpty());
}

void TestFileLayer::freshMachineDefaults()
{
    test::TestEnvironment env;
    Settings &s = env.settings();
    // With no settings files at all, every read returns its default and no problem is reported.
    QCOMPARE(s.integer(Setting::Language), 0);
    QCOMPARE(s.byte(Setting::Limit), 80);
    QCOMPARE(s.byte(Setting::Sensitivity), 50);
    QCOMPARE(s.byte(Setting::FontScale), 8);
    QCOMPARE(s.byte(Setting::DefaultMinutes), 5);
    QCOMPARE(s.byte(Setting::PlusMinutes), 0);
    QCOMPARE(s.byte(Setting::ExportMinutes), 0);
    QCOMPARE(s.byte(Setting::BatchLayout), 0);
    QCOMPARE(s.line(Setting::RegisterDir), QString("C:\\OrvexTherapy\\ODBZ5\\"));
    QCOMPARE(s.line(Setting::ExportDir), QString());
    QVERIFY(!s.flag(Setting::Electrodes));
    QVERIFY(env.problems.errors.isEmpty());
}

void TestFileLayer::damagedValueReportedOnceAndDefaultUsed_data()
{
    // A byte file with no bytes and an integer file shorter than four bytes both count as damaged.
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty byte file") << false << QByteArray();
    QTest::newRow("short integer file") << true << QByteArray("\x01\x00", 2);
}

void TestFileLayer::damagedValueReportedOnceAndDefaultUsed()
{
    QFETCH(bool, integer);
    QFETCH(QByteArray, content);
    test::TestEnvironment env;
    Settings &s = env.settings();
    const SettingFile &file = integer ? Setting::Language : Setting::FontScale;
    env.put(file.path, content);

    for (int i = 0; i < 2; ++i)
        QCOMPARE(integer ? s.integer(file) : s.byte(file), file.defaultValue);
    QCOMPARE(env.problems.errors.size(), 1);
    QCOMPARE(env.problems.errors.first().what, Problem::SettingsDamaged);
    QCOMPARE(env.problems.errors.first().path, file.path);
}

void TestFileLayer::damagedValueReadBeforeAnyoneListensIsToldLater()
{
    test::TestEnvironment env;
    Settings &s = env.settings();
    env.put(Setting::Language.path, QByteArray(2, '\1'));
    // With no observer set, the damage found on this read is kept rather than lost.
    s.setObserver(nullptr); // the program reads the language before its first window
    QCOMPARE(s.integer(Setting::Language), 0);

    s.setObserver(&env.problems);
    // The damage kept from before is told to the new observer once. The reads after that do not
    // report it again.
    QCOMPARE(s.integer(Setting::Language), 0);
    QCOMPARE(s.integer(Setting::Language), 0);
    QCOMPARE(env.problems.errors.size(), 1);
    QCOMPARE(env.problems.errors.first().path, Setting::Language.path);
}

void TestFileLayer::failedSettingWriteIsToldOnlyToTheObserver_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("flag") << 0;
    QTest::newRow("byte") << 1;
    QTest::newRow("integer") << 2;
    QTest::newRow("lines") << 3;
}

// Without the data directory no setting can be written: the write says only that it failed, and
// the observer hears why, once.
void TestFileLayer::failedSettingWriteIsToldOnlyToTheObserver()
{
    QFETCH(int, kind);
    test::TestEnvironment env;
    Settings &s = env.settings();
    // Each entry pairs a setting with a write to it, and kind picks the entry. The SettingFile is
    // held by const reference, so path comes from the Setting object itself.
    const std::pair<const SettingFile &, std::function<bool()>> writes[] = {
        {Setting::OpenLast, [&] { return s.setFlag(Setting::OpenLast, true); }},
        {Setting::DefaultMinutes, [&] { return s.writeByte(Setting::DefaultMinutes, 6); }},
        {Setting::Language, [&] { return s.writeInteger(Setting::Language, 2); }},
        {Setting::RegisterDir, [&] { return s.writeLines(Setting::RegisterDir, {"D:\\Reg\\"}); }},
    };
    const auto &[file, write] = writes[kind];
    // No data directory was made, so each write fails. The write returns only false, and the
    // reason reaches the observer as a single FileUnwritable error carrying that setting's path.
    QVERIFY(!write());
    QCOMPARE(env.problems.errors.size(), 1);
    QCOMPARE(env.problems.errors.first().what, Problem::FileUnwritable);
    QCOMPARE(env.problems.errors.first().path, file.path);
}

void TestFileLayer::makeDirCreatesOneLevel()
{
    test::TestEnvironment env;
    QVERIFY(env.files().makeDir("C:\\DuzIdUzu9").ok());
    // Directory names are matched regardless of case. A second makeDir in another case succeeds
    // because the directory already exists.
    QVERIFY(env.files().isDir("c:\\duziduzu9"));
    QVERIFY(env.files().makeDir("C:\\DUZIDUZU9").ok()); // exists, whatever the case
    // makeDir makes one level only, so a missing parent makes it fail.
    QVERIFY(!env.files().makeDir("C:\\A\\B").ok());     // one level only
}

// What the fuzz targets read through: the same answers as from a file, none from the disk.
void TestFileLayer::contentsInMemoryStandInForTheDisk()
{
    // contentOf returns a pointer into the hash, or nullptr for an unknown path. The pointer stays
    // valid only while the hash is not changed.
    struct Held final : FileContents
    {
        QHash<QString, QByteArray> files;
        const QByteArray *contentOf(const QString &native) const override
        {
            const auto found = files.constFind(native);
            return found == files.cend() ? nullptr : &found.value();
        }
    } held;
    test::TestEnvironment env;
    const QString path = "C:\\DuzIdUzu9\\x.dat";
    env.put("C:\\DuzIdUzu9\\ondisk.dat", "disk");
    held.files.insert(env.files().nativePath(path), "0123456789");
    // Once contents are set, exists, size and reads consult only held, keyed by native path. A
    // file that really is on disk is then reported as missing.
    env.files().setFileContents(&held);

    QVERIFY(env.files().exists(path));
    QVERIFY(!env.files().exists("C:\\DuzIdUzu9\\ondisk.dat"));
    QCOMPARE(env.files().size(path), 10);
    // The second argument limits the read to the first four of the ten bytes.
    QCOMPARE(*env.files().read(path, 4), QByteArray("0123"));
    char buffer[4];
    QVERIFY(env.files().readRange(path, 6, buffer, 4).ok());
    QCOMPARE(QByteArray(buffer, 4), QByteArray("6789"));
    // readRange fails rather than returning fewer bytes. Four bytes from offset 7 need eleven, one
    // more than held, and offset 11 is past the end.
    QVERIFY(!env.files().readRange(path, 7, buffer, 4).ok()); // one byte short
    QVERIFY(!env.files().readRange(path, 11, buffer, 1).ok());
    const auto missing = env.files().read("C:\\DuzIdUzu9\\ondisk.dat");
    QVERIFY(!missing);
    QCOMPARE(missing.error().fault, FileFault::NotFound);
    // held is a local, so the layer is pointed away from it before the function ends.
    env.files().setFileContents(nullptr);
}

QTEST_GUILESS_MAIN(TestFileLayer)
#include "tst_filelayer.moc"
