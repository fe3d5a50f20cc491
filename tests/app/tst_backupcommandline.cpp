// SPDX-License-Identifier: GPL-3.0-or-later
// The backup commands as a user runs them: the program itself, with no display to show a window on.
#include "core/platform/LocationLock.h"
#include "support/GeneratedPractice.h"

#include "core/backup/PracticeBackup.h"

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

using namespace orvex;

// Each slot runs the built program as its own process through run() and checks its exit status,
// its output and the files it left. The data rows expect these statuses: 0 for done, 1 for a
// command that could not be carried out, 2 for arguments that do not fit together, and 3 for a
// restore that was not confirmed.
class TestBackupCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void backupThenRestoreOnlyWithYes();
    void dataOptionChoosesThePractice();
    void failureIsOneLineAndNonZero_data();
    void failureIsOneLineAndNonZero();
    void speaksTheChosenLanguage_data();
    void speaksTheChosenLanguage();
    void passphraseCases_data();
    void passphraseCases();
    void passphraseTypedOnATerminalIsNotEchoed();
    void messagesSayWhatIsWrong_data();
    void messagesSayWhatIsWrong();
    void failedCommandMakesNothing_data();
    void failedCommandMakesNothing();
    void restoreRefusedWhileTheWindowIsOpen();
};

namespace {

// status stays -1 when the program did not finish in time or did not exit normally, so any
// comparison of the status fails then.
struct Run
{
    int status = -1;
    QString out;
    QStringList errorLines;
};

// The system's locale is "C" unless one is given. A terminal, when given, is the program's standard
// input, and feed then types on it.
Run run(const test::TestEnvironment &env, const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"),
        int terminal = -1, const std::function<void(QProcess &)> &feed = {})
{
    QProcess program;
    if (terminal >= 0)
        program.setChildProcessModifier([terminal] { ::dup2(terminal, STDIN_FILENO); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display any window would fail the program.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ORVEX_DRIVES"), env.root());
    // Nothing of the user's own configuration or data.
    const QTemporaryDir home;
    environment.insert(QStringLiteral("HOME"), home.path());
    // With these removed, LC_ALL alone sets the locale the program sees, so each row's locale is
    // what the program has to speak.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX", "LANGUAGE", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVEX_PROGRAM), arguments);
    // feed runs while the program is still going and before the wait, so it can answer prompts as
    // they appear.
    if (feed)
        feed(program);
    Run result;
    // The wait is up to two minutes. On a timeout or a crash, an empty Run with status -1 is
    // returned.
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    // Empty lines are dropped, so a single message with a trailing newline counts as exactly one
    // error line.
    result.errorLines = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

// A practice of the clients with their measurements that speaks English.
void englishPractice(test::TestEnvironment &env, int clients, int measurements)
{
    test::generatePractice(env, clients, measurements);
    // The language setting is written as four bytes, low byte first, holding 1, which is English
    // in the program's numbering (0 cs, 1 en, 2 de, 3 sv, 4 ru).
    env.put(Setting::Language.path, QByteArray("\1\0\0\0", 4));
}

// A zip archive that holds a file but is no backup of a practice.
QString foreignZip(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("holiday.zip"));
    int code = 0;
    // ZIP_TRUNCATE turns a file left by an earlier call into a new archive, so repeated calls
    // leave one archive holding one entry.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    static const char text[] = "photos";
    // The last argument 0 tells libzip not to free the buffer, which is static text.
    zip_source_t *source = zip_source_buffer(archive, text, sizeof text - 1, 0);
    zip_file_add(archive, "notes.txt", source, ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    return path;
}

// The arguments with "{dir}" for a folder that exists and "{zip}" for a zip that is no backup.
QStringList filledIn(QStringList arguments, const QTemporaryDir &dir)
{
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{dir}"), dir.path()).replace(QLatin1String("{zip}"), foreignZip(dir));
    return arguments;
}

} // namespace

void TestBackupCommandLine::backupThenRestoreOnlyWithYes()
{
    test::TestEnvironment env;
    englishPractice(env, 2, 4);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));

    // --no-encryption is needed, because with no terminal and no passphrase file a backup is
    // refused (see passphraseCases).
    const Run backup = run(env, {QStringLiteral("--backup"), archive, QStringLiteral("--no-encryption")});
    QCOMPARE(backup.status, 0);
    QCOMPARE(backup.errorLines, QStringList());
    // 2 clients with 4 measurements each are reported as 8 measurements.
    QVERIFY(backup.out.contains(QStringLiteral("2 clients, 8 measurements")));
    const auto backedUp = test::snapshot(env, Dirs::Data);

    // Overwriting one client's results file gives the restore something to undo.
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "lost");
    const auto changed = test::snapshot(env, Dirs::Data);
    const Run unconfirmed = run(env, {QStringLiteral("--restore"), archive});
    // Without --yes the restore stops with status 3 and one error line, but standard output still
    // describes the archive, and the data is left exactly as it was changed.
    QCOMPARE(unconfirmed.status, 3);
    QCOMPARE(unconfirmed.errorLines.size(), 1);
    QVERIFY(unconfirmed.out.contains(QStringLiteral("holds 2 clients with 8 measurements")));
    QCOMPARE(test::snapshot(env, Dirs::Data), changed);

    const Run restore = run(env, {QStringLiteral("--restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.status, 0);
    QCOMPARE(restore.errorLines, QStringList());
    // After a confirmed restore the data equals the snapshot taken at backup time, so the
    // overwritten file is back.
    QCOMPARE(test::snapshot(env, Dirs::Data), backedUp);
}

void TestBackupCommandLine::dataOptionChoosesThePractice()
{
    // --data wins over the drives of the environment, before or after the command.
    test::TestEnvironment practice, elsewhere;
    test::generatePractice(practice, 3, 2);
    test::generatePractice(elsewhere, 1, 1);
    practice.put(Setting::Language.path, QByteArray("\1\0\0\0", 4)); // English
    // The whole drive of the other environment is recorded, to prove that neither command touched
    // it even though it supplies the drives.
    const auto untouched = test::snapshot(elsewhere, QStringLiteral("C:\\"));
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));

    // --data comes before the command here and as --data=value after it in the restore, so both
    // spellings and both positions are covered.
    const Run backup = run(elsewhere, {QStringLiteral("--data"), practice.root(), QStringLiteral("--backup"), archive,
                                       QStringLiteral("--no-encryption")});
    QCOMPARE(backup.errorLines, QStringList());
    QCOMPARE(backup.status, 0);
    // 3 clients with 2 measurements each give 6; on a failure, the message prints the output.
    QVERIFY2(backup.out.contains(QStringLiteral("3 clients, 6 measurements")), qPrintable(backup.out));
    const auto backedUp = test::snapshot(practice, Dirs::Data);

    practice.put(ResultsFile::pathFor(QStringLiteral("197500002")), "lost");
    const Run restore = run(elsewhere, {QStringLiteral("--restore"), archive, QStringLiteral("--yes"),
                                        QStringLiteral("--data=") + practice.root()});
    QCOMPARE(restore.errorLines, QStringList());
    QCOMPARE(restore.status, 0);
    QCOMPARE(test::snapshot(practice, Dirs::Data), backedUp);
    QCOMPARE(test::snapshot(elsewhere, QStringLiteral("C:\\")), untouched);
}

void TestBackupCommandLine::failureIsOneLineAndNonZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // A backup without a file name is an argument error, status 2.
    QTest::newRow("backup without a file") << QStringList{QStringLiteral("--backup")} << 2;
    QTest::newRow("restore with a stray word")
        << QStringList{QStringLiteral("--restore"), QStringLiteral("a.zip"), QStringLiteral("now")} << 2;
    QTest::newRow("restore of a missing file")
        << QStringList{QStringLiteral("--restore"), QStringLiteral("/nonexistent/a.zip"), QStringLiteral("--yes")} << 1;
    QTest::newRow("backup into a missing folder")
        << QStringList{QStringLiteral("--backup"), QStringLiteral("/nonexistent/a.zip"), QStringLiteral("--no-encryption")}
        << 1;
    // --yes only confirms a restore (or a folder to be made by --data), so with a backup it is
    // refused as an argument error.
    QTest::newRow("yes with a backup")
        << QStringList{QStringLiteral("--backup"), QStringLiteral("a.zip"), QStringLiteral("--yes")} << 2;
    QTest::newRow("backup and restore") << QStringList{QStringLiteral("--backup"), QStringLiteral("a.zip"),
                                                       QStringLiteral("--restore"), QStringLiteral("a.zip")}
                                        << 2;
    // The program's own executable is passed as --data: a path that exists but is no practice,
    // which is status 1 rather than an argument error.
    QTest::newRow("data that is no practice") << QStringList{QStringLiteral("--data"), QStringLiteral(ORVEX_PROGRAM),
                                                             QStringLiteral("--backup"), QStringLiteral("a.zip")}
                                              << 1;
}

void TestBackupCommandLine::failureIsOneLineAndNonZero()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    test::TestEnvironment env;
    test::generatePractice(env, 1, 1);
    const auto before = test::snapshot(env, QStringLiteral("C:\\"));
    const Run failed = run(env, arguments);
    QCOMPARE(failed.status, status);
    QCOMPARE(failed.errorLines.size(), 1);
    // The snapshot of the whole drive proves that no failing command wrote anything there.
    QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), before);
}

void TestBackupCommandLine::speaksTheChosenLanguage_data()
{
    QTest::addColumn<QByteArray>("stored"); // the language file of the practice; empty: none
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("dataToMissingFolder"); // --data to a folder that is not there, and must stay so
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("phrase"); // on standard output for status 0, else on standard error
    // Language files for German (2) and Russian (4), four bytes low byte first.
    const QByteArray german("\2\0\0\0", 4), russian("\4\0\0\0", 4);
    // A stored language beats the system locale: the locale is Swedish but the help is German.
    QTest::newRow("help, German chosen") << german << "sv_SE.UTF-8" << QStringList{"--help"} << false << 0
                                         << "Aufruf: ";
    QTest::newRow("unknown option, Russian chosen") << russian << "C.UTF-8" << QStringList{"--colour"} << false << 2
                                                    << "Неизвестный параметр «colour».";
    // With no language stored, the message follows the system locale, here Swedish.
    QTest::newRow("conflict, none chosen: the system's") << QByteArray() << "sv_SE.UTF-8" << QStringList{"--yes"} << false
                                                         << 2 << "Alternativet --yes bekräftar bara --restore eller --data.";
    QTest::newRow("restore, none chosen: the system's")
        << QByteArray() << "de_DE.UTF-8" << QStringList{"--restore", "/nonexistent/a.zip", "--yes"} << false << 1
        << "Der Ordner /nonexistent existiert nicht.";
    // --data pointing to a missing folder ignores the environment's stored Russian and speaks the
    // system's Czech.
    QTest::newRow("help, --data to a missing folder: the system's") << russian << "cs_CZ.UTF-8" << QStringList{"--help"}
                                                                    << true << 0 << "Použití: ";
    // A French locale is none of the program's languages, so it falls back to English.
    QTest::newRow("help, --data to a missing folder, system's unknown: English")
        << russian << "fr_FR.UTF-8" << QStringList{"--help"} << true << 0 << "Usage: ";
    // Without --yes, a --data folder that does not exist is not made, and the backup is refused
    // with status 2 in the system's language.
    QTest::newRow("backup, --data to a missing folder: refused in the system's")
        << russian << "de_DE.UTF-8" << QStringList{"--backup", "a.zip"} << true << 2 << "existiert nicht";
    QTest::newRow("--data to no practice: the system's")
        << russian << "de_DE.UTF-8" << QStringList{"--data", ORVEX_PROGRAM, "--backup", "a.zip"} << false << 1
        << "ist weder ein Wine-Präfix";
}

void TestBackupCommandLine::speaksTheChosenLanguage()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(bool, dataToMissingFolder);
    QFETCH(QString, phrase);
    test::TestEnvironment env;
    test::generatePractice(env, 1, 1);
    // Only a non-empty value overwrites the language setting of the generated practice.
    if (!stored.isEmpty())
        env.put(Setting::Language.path, stored);
    const QTemporaryDir elsewhere;
    const QString missing = elsewhere.filePath(QStringLiteral("practice"));
    // --data is appended after the command, so it is also read when given last.
    if (dataToMissingFolder)
        arguments << QStringLiteral("--data") << missing;

    const Run answered = run(env, arguments, locale);
    QTEST(answered.status, "status");
    // Success is read from standard output and failure from standard error, matching the "phrase"
    // column.
    const QString said = answered.status == 0 ? answered.out : answered.errorLines.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(phrase), qPrintable(said));
    // No row may create the missing folder, not even --help or a refused backup.
    QVERIFY(!QFileInfo::exists(missing));
}

namespace {

// 19 characters long, above the 8-character minimum the data rows show.
const QString Secret = QStringLiteral("Secret passphrase 1");

// What an archive is: missing, plain, or encrypted throughout.
QString archiveKind(const QString &archive)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return QStringLiteral("none");
    zip_stat_t stat;
    // The kind is judged from the first entry alone: encrypted only when entry 0 uses AES-256; an
    // archive with no entries counts as plain.
    const bool encrypted = zip_stat_index(zip, 0, 0, &stat) == 0 && stat.encryption_method == ZIP_EM_AES_256;
    zip_discard(zip);
    return encrypted ? QStringLiteral("encrypted") : QStringLiteral("plain");
}

} // namespace

void TestBackupCommandLine::passphraseCases_data()
{
    QTest::addColumn<QString>("before");     // the archive there beforehand: none, plain or encrypted
    QTest::addColumn<QStringList>("arguments"); // ARCHIVE and PFILE stand for the archive and passphrase file
    QTest::addColumn<QByteArray>("passphraseFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("after");      // the archive afterwards
    QTest::addColumn<bool>("restored");
    const QStringList backup{"--backup", "ARCHIVE"}, restore{"--restore", "ARCHIVE", "--yes"};
    const QStringList withFile{"--passphrase-file", "PFILE"};
    // One passphrase line ending in a newline, the form a passphrase file usually takes.
    const QByteArray secretLine = Secret.toUtf8() + '\n';
    QTest::newRow("backup, no terminal, neither option") << "none" << backup << QByteArray() << 2 << "none" << false;
    QTest::newRow("backup, no encryption") << "none" << backup + QStringList{"--no-encryption"} << QByteArray() << 0
                                           << "plain" << false;
    QTest::newRow("backup, passphrase file") << "none" << backup + withFile << secretLine << 0 << "encrypted" << false;
    // 7 characters are refused with status 1 and no archive is written, while 8 characters ending
    // in CR LF are accepted, so the minimum is 8 and the line end is not counted.
    QTest::newRow("backup, passphrase one short") << "none" << backup + withFile << QByteArray("1234567\n") << 1
                                                  << "none" << false;
    QTest::newRow("backup, passphrase just long enough") << "none" << backup + withFile << QByteArray("12345678\r\n")
                                                         << 0 << "encrypted" << false;
    // Only the first line counts: an empty first line is refused even though the next line holds
    // text.
    QTest::newRow("backup, empty first line") << "none" << backup + withFile << QByteArray("\nSecret\n") << 1 << "none"
                                              << false;
    QTest::newRow("backup, passphrase file missing")
        << "none" << backup + QStringList{"--passphrase-file", "/nonexistent/p"} << QByteArray() << 1 << "none" << false;
    // With no terminal and no passphrase file, an encrypted archive cannot be opened, and nothing
    // is restored.
    QTest::newRow("restore encrypted, no passphrase") << "encrypted" << restore << QByteArray() << 1 << "encrypted"
                                                      << false;
    QTest::newRow("restore encrypted, wrong passphrase") << "encrypted" << restore + withFile
                                                         << QByteArray("Secret passphrase 2\n") << 1 << "encrypted"
                                                         << false;
    QTest::newRow("restore encrypted, CR LF") << "encrypted" << restore + withFile << Secret.toUtf8() + "\r\n" << 0
                                              << "encrypted" << true;
    // The right passphrase is not enough without --yes: status 3, and the data stays as it was.
    QTest::newRow("restore encrypted, without --yes") << "encrypted"
                                                      << QStringList{"--restore", "ARCHIVE", "--passphrase-file", "PFILE"}
                                                      << secretLine << 3 << "encrypted" << false;
    // A passphrase given for a plain archive is not needed, and the restore goes ahead.
    QTest::newRow("restore plain, passphrase given") << "plain" << restore + withFile << secretLine << 0 << "plain"
                                                     << true;
    QTest::newRow("restore plain, no passphrase") << "plain" << restore << QByteArray() << 0 << "plain" << true;
    // --no-encryption only applies to a backup; with a restore it is an argument error.
    QTest::newRow("no encryption for a restore") << "plain" << restore + QStringList{"--no-encryption"} << QByteArray()
                                                 << 2 << "plain" << false;
    QTest::newRow("no encryption and a passphrase file")
        << "none" << backup + withFile + QStringList{"--no-encryption"} << secretLine << 2 << "none" << false;
    // A passphrase file with no command is an argument error.
    QTest::newRow("passphrase file alone") << "none" << withFile << secretLine << 2 << "none" << false;
}

void TestBackupCommandLine::passphraseCases()
{
    QFETCH(QString, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, passphraseFile);
    QFETCH(int, status);
    QFETCH(bool, restored);
    test::TestEnvironment env;
    test::generatePractice(env, 1, 2);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));
    const QString pfile = out.filePath(QStringLiteral("passphrase"));
    // The prepared archive is written directly, encrypted with Secret or plain, before the data is
    // changed, so a restore has something to undo.
    if (before != QStringLiteral("none"))
        QVERIFY(PracticeBackup::write(env.files(), env.clock, archive,
                                      before == QStringLiteral("encrypted") ? std::optional(Secret) : std::nullopt));
    const auto backedUp = test::snapshot(env, Dirs::Data);
    // The data is changed after the backup; "changed" records the whole drive in that state, to
    // check restores that must leave it alone.
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "changed since");
    const auto changed = test::snapshot(env, QStringLiteral("C:\\"));
    QFile file(pfile);
    // The passphrase file is written in every row, even when empty, so PFILE always names an
    // existing file.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(passphraseFile) == passphraseFile.size());
    file.close();
    arguments.replaceInStrings(QStringLiteral("ARCHIVE"), archive);
    arguments.replaceInStrings(QStringLiteral("PFILE"), pfile);

    const Run ran = run(env, arguments);
    QCOMPARE(ran.status, status);
    // Every failing row must report exactly one line on standard error.
    if (status != 0)
        QVERIFY2(ran.errorLines.size() == 1, qPrintable(ran.errorLines.join('\n')));
    // A failed backup leaves no archive ("none"), and a restore never changes the archive it
    // reads.
    QTEST(archiveKind(archive), "after");
    // A restore that went ahead brings back the data as it was backed up; any other restore
    // attempt must leave the whole drive as it was after the change.
    if (restored)
        QCOMPARE(test::snapshot(env, Dirs::Data), backedUp);
    else if (arguments.contains(QStringLiteral("--restore")))
        QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), changed);
}

// On a terminal the passphrase is asked for, twice for a backup and once for a restore, and what is
// typed never shows.
void TestBackupCommandLine::passphraseTypedOnATerminalIsNotEchoed()
{
    test::TestEnvironment env;
    test::generatePractice(env, 1, 2);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));
    for (const QString &task : {QStringLiteral("--backup"), QStringLiteral("--restore")}) {
        int master = -1, slave = -1;
        // The slave end becomes the program's standard input through run(), and the master end is
        // where the test types and where the terminal echoes.
        QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        int prompts = 0;
        const auto typeOnPrompt = [&](QProcess &program) {
            program.setReadChannel(QProcess::StandardError);
            QByteArray said;
            const int expected = task == QStringLiteral("--backup") ? 2 : 1;
            // Standard error is read until the expected number of prompts has been seen, waiting
            // up to 60 seconds for each piece of output.
            while (prompts < expected && program.waitForReadyRead(60000)) {
                said += program.readAll();
                // Every colon beyond the prompts already answered is a new prompt, and each is
                // answered with one line typed on the master. For a backup, the first colon gives
                // prompts 1 and the confirmation gives 2.
                while (said.count(':') > prompts) { // each prompt ends in a colon and a blank
                    ++prompts;
                    const QByteArray line = Secret.toUtf8() + '\n';
                    QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
                }
            }
        };
        QStringList arguments{task, archive};
        if (task == QStringLiteral("--restore"))
            arguments << QStringLiteral("--yes");
        const Run ran = run(env, arguments, QStringLiteral("C.UTF-8"), slave, typeOnPrompt);
        ::close(slave);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        // The slave is closed and the master made non-blocking, so this single read returns at
        // once with whatever the terminal echoed, or with -1 when nothing was echoed, which resize
        // turns into an empty buffer.
        QByteArray echoed(4096, '\0');
        const ssize_t got = ::read(master, echoed.data(), size_t(echoed.size()));
        echoed.resize(qMax<ssize_t>(got, 0));
        ::close(master);
        QCOMPARE(ran.status, 0);
        QCOMPARE(prompts, task == QStringLiteral("--backup") ? 2 : 1);
        // Whatever was echoed must not contain the passphrase.
        QVERIFY2(!echoed.contains(Secret.toUtf8()), echoed.constData());
        // The backup runs first and makes the encrypted archive, and the restore reads it; after
        // either task the archive must still be encrypted.
        QCOMPARE(archiveKind(archive), QStringLiteral("encrypted"));
    }
}

void TestBackupCommandLine::messagesSayWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("phrase"); // on standard output for status 0, else on standard error
    QTest::newRow("a folder to back up into") << QStringList{"--backup", "{dir}", "--no-encryption"} << 1
                                              << "{dir} is a folder.";
    QTest::newRow("a folder to restore") << QStringList{"--restore", "{dir}"} << 1 << "{dir} is a folder.";
    // filledIn creates holiday.zip inside dir, so the expected message names that path.
    QTest::newRow("a zip of something else")
        << QStringList{"--restore", "{zip}", "--yes"} << 1 << "{dir}/holiday.zip is not a backup of a practice.";
    QTest::newRow("backup into a missing folder")
        << QStringList{"--backup", "/nonexistent/a.zip", "--no-encryption"} << 1
        << "The folder /nonexistent does not exist.";
    QTest::newRow("restore from a missing folder")
        << QStringList{"--restore", "/nonexistent/a.zip"} << 1 << "The folder /nonexistent does not exist.";
    QTest::newRow("restore of a missing file")
        << QStringList{"--restore", "{dir}/a.zip"} << 1 << "{dir}/a.zip";
    // Usage shows the program's name; the check below makes sure no message shows its full path.
    QTest::newRow("usage names the program") << QStringList{"--help"} << 0 << "Usage: orvex-scan [options]";
}

void TestBackupCommandLine::messagesSayWhatIsWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, phrase);
    test::TestEnvironment env;
    englishPractice(env, 1, 1);
    const QTemporaryDir dir;
    const Run answered = run(env, filledIn(arguments, dir));
    QTEST(answered.status, "status");
    const QString said = answered.status == 0 ? answered.out : answered.errorLines.join(QLatin1Char('\n'));
    phrase.replace(QLatin1String("{dir}"), dir.path());
    QVERIFY2(said.contains(phrase), qPrintable(said));
    // No message may contain the program's full path, not even the usage.
    QVERIFY2(!said.contains(QStringLiteral(ORVEX_PROGRAM)), qPrintable(said));
    if (answered.status != 0)
        QCOMPARE(answered.errorLines.size(), 1);
}

// A command that fails leaves no trace: no new data location, no archive.
void TestBackupCommandLine::failedCommandMakesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("backup of a location that is not there")
        << QStringList{"--backup", "{dir}/out.zip", "--no-encryption"};
    QTest::newRow("restore of no backup") << QStringList{"--restore", "{zip}"};
    QTest::newRow("restore of a missing file") << QStringList{"--restore", "{dir}/a.zip"};
}

void TestBackupCommandLine::failedCommandMakesNothing()
{
    QFETCH(QStringList, arguments);
    test::TestEnvironment env;
    const QTemporaryDir dir, elsewhere;
    const QString missing = elsewhere.filePath(QStringLiteral("practice"));
    arguments = filledIn(arguments, dir);
    // The listing is taken after filledIn has made holiday.zip, so it counts that file, and the
    // comparison catches only files made by the failed command, such as out.zip.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // --yes lets --data name a folder to be made, and confirms the restore.
    const Run failed = run(env, arguments + QStringList{QStringLiteral("--data"), missing, QStringLiteral("--yes")});
    QCOMPARE(failed.status, 1);
    QCOMPARE(failed.errorLines.size(), 1);
    // Even with --yes allowing it, the --data folder must not be made when the command fails.
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// An open window would write its data back over the restored files: the restore waits for it to close.
void TestBackupCommandLine::restoreRefusedWhileTheWindowIsOpen()
{
    test::TestEnvironment env;
    englishPractice(env, 2, 1);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));
    // The lock is held in an optional, so that reset can release it partway through the test as a
    // window closing would.
    auto window = std::optional(LocationLock::take(env.root(), LocationUse::Window));
    QVERIFY(window->ok());

    const Run backup = run(env, {QStringLiteral("--backup"), archive, QStringLiteral("--no-encryption")});
    QCOMPARE(backup.errorLines, QStringList()); // beside the window
    QCOMPARE(backup.status, 0);
    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "made since");
    const auto inUse = test::snapshot(env, Dirs::Data);
    // While the window's lock is held, the restore is refused with status 1, and the data made
    // since the backup stays.
    const Run refused = run(env, {QStringLiteral("--restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.errorLines.size(), 1);
    QVERIFY2(refused.errorLines.first().contains(QStringLiteral("is open in another window")),
             qPrintable(refused.errorLines.first()));
    QCOMPARE(test::snapshot(env, Dirs::Data), inUse);

    window.reset(); // the window closes
    const Run restored = run(env, {QStringLiteral("--restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restored.errorLines, QStringList());
    // Once the lock is released, the same restore goes through.
    QCOMPARE(restored.status, 0);
}

// The test runner needs no GUI application of its own, as the program under test runs in a
// separate process.
QTEST_GUILESS_MAIN(TestBackupCommandLine)
#include "tst_backupcommandline.moc"
