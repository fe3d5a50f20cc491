// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/BackupReminder.h"
#include "core/backup/Passphrase.h"
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "support/GeneratedPractice.h"

#include <QtTest>

#include <sys/stat.h>
#include <zip.h>

using namespace orvex;

// Data-driven Qt tests for encrypted backups and passphrases: a full encrypted backup and restore,
// restores refused with nothing on disk changed, passphrase strength grading, and reading a
// passphrase from the first line of a file's content.
class TestBackupEncryption : public QObject
{
    Q_OBJECT

private slots:
    void encryptedRoundTrip();
    void refusedWithNothingChanged_data();
    void refusedWithNothingChanged();
    void strengthOfPassphrases_data();
    void strengthOfPassphrases();
    void passphraseFileFirstLine_data();
    void passphraseFileFirstLine();
};

namespace {

// The right passphrase in every row here; it has non-ASCII letters and a digit, and its upper-case
// form serves as the "right but for its case" row.
const QString Secret = QStringLiteral("Hnědý kůň skáče přes 7 plotů");

// The archive sits in the temporary folder, so it is removed when that QTemporaryDir goes out of
// scope.
QString archiveIn(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("practice.zip"));
}

// The encryption method of every entry, by name.
QMap<QString, int> entryEncryption(const QString &archive)
{
    // Stays empty when the archive cannot be opened, so later `contains` checks fail instead of
    // crashing.
    QMap<QString, int> methods;
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return methods;
    // Entries whose stat fails are left out of the map and are not reported.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0)
            methods.insert(QString::fromUtf8(stat.name), stat.encryption_method);
    }
    // The archive was opened read-only, so it is dropped without writing anything back.
    zip_discard(zip);
    return methods;
}

// Adds one more entry to the archive, encrypted with the method (ZIP_EM_NONE: plain).
bool addEntry(const QString &archive, const char *name, zip_uint16_t method)
{
    int error = 0;
    // Flags 0 open the existing archive for change; the new entry reaches the disk only at
    // zip_close.
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), 0, &error);
    if (!zip)
        return false;
    // zip_source_buffer with freep 0 neither copies nor frees the bytes, so they need static
    // storage that outlives zip_close.
    static const char bytes[] = "added";
    // The size leaves out the terminating NUL, giving five bytes.
    zip_source_t *source = zip_source_buffer(zip, bytes, sizeof bytes - 1, 0);
    const zip_int64_t index = zip_file_add(zip, name, source, 0);
    // The entry's password differs from Secret, so a restore given Secret could not read it even
    // if the mixed methods were accepted.
    const bool added = index >= 0
        && (method == ZIP_EM_NONE || zip_file_set_encryption(zip, zip_uint64_t(index), method, "added") == 0);
    // zip_close is evaluated first, so the archive is closed and written even when adding or
    // encrypting failed.
    return zip_close(zip) == 0 && added;
}

// Changes one byte in the middle of the archive, within an entry's encrypted bytes.
bool flipMiddleByte(const QString &archive)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // For a 1000-byte archive this picks byte 500.
    const qint64 middle = file.size() / 2;
    file.seek(middle);
    const char old = file.read(1).at(0);
    file.seek(middle);
    // XOR with 0x5a changes four bits, so the new byte always differs from the old one.
    return file.write(QByteArray(1, char(old ^ 0x5a))) == 1;
}

} // namespace

void TestBackupEncryption::encryptedRoundTrip()
{
    // The umask is loosened around the write and restored before any QVERIFY can return early, so
    // the 0600 check proves the mode is set on purpose rather than inherited from the umask.
    const mode_t umaskBefore = ::umask(022);
    test::TestEnvironment env;
    // Three clients with four measurements each.
    test::generatePractice(env, 3, 4);
    QTemporaryDir out;
    const QString archive = archiveIn(out);
    const Expected<Manifest> written = PracticeBackup::write(env.files(), env.clock, archive, Secret);
    ::umask(umaskBefore);
    QVERIFY(written);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(archive).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600)); // whatever the umask
    // Every entry, the folders and the manifest too, is encrypted with AES-256.
    const QMap<QString, int> methods = entryEncryption(archive);
    // These two checks keep the loop below from passing on an empty map.
    QVERIFY(methods.contains(Manifest::EntryName));
    QVERIFY(methods.contains(QStringLiteral("C/DuzIdUzu9/")));
    for (auto it = methods.cbegin(); it != methods.cend(); ++it)
        QVERIFY2(it.value() == ZIP_EM_AES_256, qPrintable(it.key()));
    // The write records that the last backup was encrypted.
    QCOMPARE(BackupReminder::lastBackup(env.files())->encryption, BackupReminder::Encryption::Encrypted);
    // Taken after the backup, so it is what a restore must bring back.
    const auto backedUp = test::snapshot(env, Dirs::Data);

    // A change made after the backup gives the restore something to undo.
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "changed");
    const auto changed = test::snapshot(env, Dirs::Data);
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive, Secret);
    QVERIFY(plan);
    QVERIFY(plan->encrypted);
    // Preparing only reads the archive: the data in use is still the changed state.
    QCOMPARE(test::snapshot(env, Dirs::Data), changed);
    QVERIFY(PracticeRestore::commit(env.files(), *plan).ok());
    QCOMPARE(test::snapshot(env, Dirs::Data), backedUp);
    // The restored state still says the last backup was encrypted.
    QCOMPARE(BackupReminder::lastBackup(env.files())->encryption, BackupReminder::Encryption::Encrypted);
}

void TestBackupEncryption::refusedWithNothingChanged_data()
{
    // Each damage value is matched by string in refusedWithNothingChanged; an empty value leaves
    // the archive as written.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("passphrase"); // "-": none given
    QTest::addColumn<int>("problem");
    const int unreadable = int(Problem::ArchiveUnreadable);
    QTest::newRow("no passphrase") << "" << "-" << int(Problem::PassphraseNeeded);
    QTest::newRow("wrong passphrase") << "" << "wrong passphrase" << int(Problem::WrongPassphrase);
    QTest::newRow("right but for its case") << "" << Secret.toUpper() << int(Problem::WrongPassphrase);
    QTest::newRow("truncated to half") << "half" << Secret << unreadable;
    QTest::newRow("truncated by one byte") << "one byte" << Secret << unreadable;
    // -1 skips the problem check, so any refusal passes.
    QTest::newRow("a byte changed") << "flip" << Secret << -1; // refused; the archive says how
    QTest::newRow("a plain entry added") << "plain entry" << Secret << int(Problem::EncryptionMixed);
    QTest::newRow("an entry of another method added") << "AES-128 entry" << Secret << int(Problem::EncryptionMixed);
    QTest::newRow("an encrypted entry in a plain archive") << "plain archive, encrypted entry" << Secret
                                                           << int(Problem::EncryptionMixed);
}

void TestBackupEncryption::refusedWithNothingChanged()
{
    QFETCH(QString, damage);
    QFETCH(QString, passphrase);
    QFETCH(int, problem);
    test::TestEnvironment env;
    test::generatePractice(env, 2, 3);
    QTemporaryDir out;
    const QString archive = archiveIn(out);
    // Only the last row backs up without a passphrase and then adds one encrypted entry.
    const bool plain = damage.startsWith(QStringLiteral("plain archive"));
    QVERIFY(PracticeBackup::write(env.files(), env.clock, archive, plain ? std::nullopt : std::optional(Secret)));
    QFile file(archive);
    // Truncation keeps half the file, for example 1000 → 500 bytes, or all but the last byte.
    if (damage == QStringLiteral("half") || damage == QStringLiteral("one byte"))
        QVERIFY(file.resize(damage == QStringLiteral("half") ? file.size() / 2 : file.size() - 1));
    else if (damage == QStringLiteral("flip"))
        QVERIFY(flipMiddleByte(archive));
    else if (damage == QStringLiteral("plain entry"))
        QVERIFY(addEntry(archive, "C/DuzIdUzu9/added.txt", ZIP_EM_NONE));
    else if (damage == QStringLiteral("AES-128 entry"))
        QVERIFY(addEntry(archive, "C/DuzIdUzu9/added.txt", ZIP_EM_AES_128));
    else if (plain)
        QVERIFY(addEntry(archive, "C/DuzIdUzu9/added.txt", ZIP_EM_AES_256));
    // A change after the backup, so any restore that slipped through would show up in the snapshot
    // of the whole drive.
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "changed since");
    const auto before = test::snapshot(env, QStringLiteral("C:\\"));

    // "-" means no passphrase at all; any other value, even the wrong one, is passed as given.
    const std::optional<QString> given =
        passphrase == QStringLiteral("-") ? std::nullopt : std::optional<QString>(passphrase);
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive, given);
    QVERIFY(!plan);
    // Rows with -1 expect a refusal without naming its reason.
    if (problem >= 0)
        QCOMPARE(int(plan.error().what), problem);
    // A refusal must leave the whole drive exactly as it was before prepare.
    QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), before);
}

void TestBackupEncryption::strengthOfPassphrases_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<int>("strength");
    // Seven characters are too short and eight are enough. Length alone with one repeated letter
    // stays weak. Twelve mixed characters, or several words, are strong. Ten lower-case letters
    // are fair.
    QTest::newRow("empty") << "" << int(Passphrase::Strength::TooShort);
    QTest::newRow("one short of the least") << "abcdefg" << int(Passphrase::Strength::TooShort);
    QTest::newRow("the least, letters") << "abcdefgh" << int(Passphrase::Strength::Weak);
    QTest::newRow("long, one letter") << "aaaaaaaaaaaaaaaaaaaa" << int(Passphrase::Strength::Weak);
    QTest::newRow("mixed, twelve") << "Kolo7mlyn!xq" << int(Passphrase::Strength::Strong);
    QTest::newRow("words") << "modry kun skace" << int(Passphrase::Strength::Strong);
    QTest::newRow("lower, ten") << "kolomlynek" << int(Passphrase::Strength::Fair);
}

void TestBackupEncryption::strengthOfPassphrases()
{
    QFETCH(QString, passphrase);
    QFETCH(int, strength);
    QCOMPARE(int(Passphrase::strengthOf(passphrase)), strength);
    // checkNew accepts every strength except TooShort.
    QCOMPARE(Passphrase::checkNew(passphrase).ok(), strength != int(Passphrase::Strength::TooShort));
}

void TestBackupEncryption::passphraseFileFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("passphrase"); // empty: refused
    QTest::newRow("LF") << QByteArray("tajne heslo\n") << "tajne heslo";
    QTest::newRow("CR LF") << QByteArray("tajne heslo\r\n") << "tajne heslo";
    QTest::newRow("no line end") << QByteArray("tajne heslo") << "tajne heslo";
    QTest::newRow("further lines") << QByteArray("tajne heslo\ndalsi\n") << "tajne heslo";
    // Leading and trailing blanks are kept, so the passphrase is not trimmed.
    QTest::newRow("blanks are part of it") << QByteArray(" tajne heslo \n") << " tajne heslo ";
    QTest::newRow("UTF-8") << QByteArray("heslo žluťoučké\n") << QStringLiteral("heslo žluťoučké");
    // An empty first line refuses the file even though a later line has text.
    QTest::newRow("empty first line") << QByteArray("\ntajne heslo\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestBackupEncryption::passphraseFileFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, passphrase);
    // Only the given bytes are parsed; no file is read.
    const Expected<QString> read = Passphrase::fromFileContent(content, QStringLiteral("/tmp/p"));
    // Reading succeeds exactly when the row expects a non-empty passphrase.
    QCOMPARE(read.ok(), !passphrase.isEmpty());
    if (read)
        QCOMPARE(*read, passphrase);
    else
        QCOMPARE(read.error().what, Problem::PassphraseFileEmpty);
}

QTEST_GUILESS_MAIN(TestBackupEncryption)
#include "tst_backupencryption.moc"
