// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/CommandLine.h"

#include <QtTest>

using namespace orvex;

using Task = CommandLine::Task;
// Registers Task so it can be a data column and be compared with QTEST.
Q_DECLARE_METATYPE(CommandLine::Task)

namespace {

// The number the language callback returns for English. Other rows pass 0, 2, 3 or 4 next to the
// language named in the row.
constexpr int English = 1;

// A folder that is there, one with a space in its name, and one that is not.
const QTemporaryDir Folders;
// The temporary folder is made before the tests run. Practice and Spaced are created in
// initTestCase, and Missing is never created.
const QString Practice = Folders.filePath("practice");
const QString Spaced = Folders.filePath("my practice");
const QString Missing = Folders.filePath("missing");

// Prepends a program name as the first argument, as a real command line has. Answers every
// language query with the given number and ignores the --data value it is handed.
CommandLine parsedIn(const QStringList &arguments, int language)
{
    return parseCommandLine(QStringList{"orvex-scan"} + arguments, [language](const QString &) { return language; });
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Runs before any test function, so the folders exist when the data rows are checked. A
    // failure here stops the whole run.
    void initTestCase();
    void arguments_data();
    void arguments();
    void replyInTheLanguage_data();
    void replyInTheLanguage();
    void languageIsFoundOnlyForAReply_data();
    void languageIsFoundOnlyForAReply();
};

void TestCommandLine::initTestCase()
{
    QVERIFY(QDir().mkpath(Practice));
    QVERIFY(QDir().mkpath(Spaced));
}

void TestCommandLine::arguments_data()
{
    // Each row gives the arguments and what the parse must yield: data location, task, archive,
    // whether --yes confirmed, a phrase the reply must contain, and whether parsing failed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("data");
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("replyHolds"); // empty: the program starts or runs its command
    QTest::addColumn<bool>("failed");
    QTest::newRow("none") << QStringList{} << "" << Task::Start << "" << false << "" << false;
    // A folder that exists is taken as given, whether it is passed separately or after =, and a
    // space in its name is kept.
    QTest::newRow("data") << QStringList{"--data", Practice} << Practice << Task::Start << "" << false << "" << false;
    QTest::newRow("data=") << QStringList{"--data=" + Spaced} << Spaced << Task::Start << "" << false << "" << false;
    // A folder that is not there becomes a new data location only when the user says so.
    QTest::newRow("data to a missing folder") << QStringList{"--data", Missing} << "" << Task::Start << "" << false
                                              << "The folder " + Missing + " does not exist." << true;
    QTest::newRow("data to a missing folder, yes") << QStringList{"--data", Missing, "--yes"} << Missing << Task::Start
                                                   << "" << false << "" << false;
    // A backup cannot create the data folder, so it fails, and the reply only has to mention
    // --yes.
    QTest::newRow("backup from a missing folder") << QStringList{"--data", Missing, "--backup", "a.zip"} << ""
                                                  << Task::Start << "" << false << "--yes" << true;
    // Help and version do not fail and leave the task at Start. The reply holds the text to print.
    QTest::newRow("help") << QStringList{"--help"} << "" << Task::Start << "" << false << "--data <DIR>" << false;
    QTest::newRow("help names the backup") << QStringList{"--help"} << "" << Task::Start << "" << false << "--restore <FILE>" << false;
    // ORVEX_VERSION is pasted onto the literal, so the reply must hold the program name followed
    // by that version.
    QTest::newRow("version") << QStringList{"--version"} << "" << Task::Start << "" << false << "orvex-scan " ORVEX_VERSION << false;
    // Errors found by the parser must name the option or argument that caused them.
    QTest::newRow("data without its directory") << QStringList{"--data"} << "" << Task::Start << "" << false << "data" << true;
    QTest::newRow("unknown option") << QStringList{"--colour"} << "" << Task::Start << "" << false << "colour" << true;
    QTest::newRow("stray argument") << QStringList{"practice"} << "" << Task::Start << "" << false << "practice" << true;

    // The backup commands, on the data of --data in any order.
    QTest::newRow("backup") << QStringList{"--backup", "a.zip"} << "" << Task::Backup << "a.zip" << false << "" << false;
    // A path with a space arrives as one argument and is kept whole as the archive.
    QTest::newRow("data, then backup") << QStringList{"--data", Practice, "--backup", "/tmp/a b.zip"} << Practice
                                       << Task::Backup << "/tmp/a b.zip" << false << "" << false;
    // The = forms work for both options, and --data may come after the command.
    QTest::newRow("restore, then data") << QStringList{"--restore=a.zip", "--data=" + Practice} << Practice << Task::Restore
                                        << "a.zip" << false << "" << false;
    // --yes before --restore is the only row where confirmed ends up true.
    QTest::newRow("yes before restore") << QStringList{"--yes", "--data", Practice, "--restore", "a.zip"} << Practice
                                        << Task::Restore << "a.zip" << true << "" << false;
    QTest::newRow("backup without a file") << QStringList{"--backup"} << "" << Task::Start << "" << false << "backup" << true;
    // An empty archive name fails even though a value was given.
    QTest::newRow("backup of an empty name") << QStringList{"--backup", ""} << "" << Task::Start << "" << false << "--backup" << true;
    QTest::newRow("restore with a stray word") << QStringList{"--restore", "a.zip", "now"} << "" << Task::Start << ""
                                               << false << "now" << true;
    // Every failing row expects task Start, an empty archive and data location, and confirmed
    // false.
    QTest::newRow("backup and restore") << QStringList{"--backup", "a.zip", "--restore", "b.zip"} << "" << Task::Start
                                        << "" << false << "not both" << true;
    QTest::newRow("backup twice") << QStringList{"--backup", "a.zip", "--backup", "b.zip"} << "" << Task::Start << ""
                                  << false << "more than once" << true;
    QTest::newRow("yes with backup") << QStringList{"--backup", "a.zip", "--yes"} << "" << Task::Start << "" << false
                                     << "--yes" << true;
    QTest::newRow("yes alone") << QStringList{"--yes"} << "" << Task::Start << "" << false << "--yes" << true;
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, replyHolds);
    const CommandLine line = parsedIn(arguments, English);
    // QTEST compares with the column of that name without a QFETCH. Only arguments and replyHolds
    // are fetched, because they are used in other ways.
    QTEST(line.dataLocation, "data");
    QTEST(line.task, "task");
    QTEST(line.archive, "archive");
    QTEST(line.confirmed, "confirmed");
    QTEST(line.failed, "failed");
    // An empty phrase demands an empty reply. Otherwise the phrase must appear, and the whole
    // reply is printed if it does not.
    if (replyHolds.isEmpty())
        QVERIFY(line.reply.isEmpty());
    else
        QVERIFY2(line.reply.contains(replyHolds), qPrintable(line.reply));
    // An error is one line.
    if (line.failed)
        QCOMPARE(line.reply.count(QLatin1Char('\n')), 1);
}

// Each row lists phrases that must all appear in the reply when the callback returns the row's
// language, covering help texts and both kinds of error.
void TestCommandLine::replyInTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<bool>("failed");
    QTest::newRow("help de") << QStringList{"--help"} << 2
                             << QStringList{"Aufruf: ", " [Optionen]", "Klientenregister, Scan und Therapieprogramme",
                                            "Optionen:", "--data <DIR>", "Die Daten in DIR verwenden",
                                            "Zeigt die Hilfe zu den Optionen der Befehlszeile.",
                                            "Zeigt die Versionsinformationen."}
                             << false;
    QTest::newRow("help ru") << QStringList{"--help"} << 4
                             << QStringList{"Использование: ", " [параметры]", "Параметры:", "Реестр клиентов",
                                            "Подтвердить --restore", "Показывает справку, включая общие параметры Qt."}
                             << false;
    QTest::newRow("help-all cs") << QStringList{"--help-all"} << 0 << QStringList{"Použití: ", "Volby:", "Zálohovat praxi"}
                                 << false;
    QTest::newRow("help en") << QStringList{"--help"} << English
                             << QStringList{"Usage: ", " [options]", "Options:", "Client register, scan"} << false;
    // Qt's parser finds these.
    QTest::newRow("unknown option sv") << QStringList{"--colour"} << 3 << QStringList{"Okänt alternativ ”colour”."} << true;
    // Several unknown options are reported together in one message.
    QTest::newRow("unknown options de") << QStringList{"--colour", "--size"} << 2
                                        << QStringList{"Unbekannte Optionen: colour, size."} << true;
    QTest::newRow("missing value ru") << QStringList{"--backup"} << 4 << QStringList{"После «--backup» не указано значение."}
                                      << true;
    QTest::newRow("unexpected value cs") << QStringList{"--yes=now"} << 0 << QStringList{"Nečekaná hodnota za „--yes“."}
                                         << true;
    // The program finds these.
    QTest::newRow("stray argument cs") << QStringList{"practice"} << 0 << QStringList{"Neznámý argument: practice"} << true;
    // The program's own errors come in the chosen language as well: a repeated option, an empty
    // archive name, both commands, a missing folder and a lone --yes.
    QTest::newRow("option twice de") << QStringList{"--data", "a", "--data", "b"} << 2
                                     << QStringList{"Die Option --data ist mehrfach angegeben."} << true;
    QTest::newRow("empty archive sv") << QStringList{"--restore", ""} << 3
                                      << QStringList{"Alternativet --restore behöver arkivets filnamn."} << true;
    QTest::newRow("backup and restore cs") << QStringList{"--backup", "a.zip", "--restore", "b.zip"} << 0
                                           << QStringList{"Zadejte buď --backup, nebo --restore, ne obojí."} << true;
    QTest::newRow("missing data folder de") << QStringList{"--data", Missing} << 2
                                            << QStringList{"Der Ordner " + Missing + " existiert nicht."} << true;
    QTest::newRow("yes alone ru") << QStringList{"--yes"} << 4 << QStringList{"Параметр --yes лишь подтверждает --restore или --data."}
                                  << true;
}

void TestCommandLine::replyInTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, language);
    QFETCH(QStringList, phrases);
    const CommandLine line = parsedIn(arguments, language);
    QTEST(line.failed, "failed");
    // Phrases are checked as substrings, so line breaks and the program name in the reply do not
    // matter.
    for (const QString &phrase : phrases)
        QVERIFY2(line.reply.contains(phrase), qPrintable(line.reply));
    // The translation is for the reply only.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), QStringLiteral("Options:"));
}

// Rows where the parse needs no reply must not call the language callback. Rows with a reply call
// it exactly once with the --data value.
void TestCommandLine::languageIsFoundOnlyForAReply_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("askedWith"); // the --data the language is found with; none: not asked
    QTest::newRow("start") << QStringList{"--data", Practice} << QStringList{};
    QTest::newRow("backup") << QStringList{"--backup", "a.zip"} << QStringList{};
    QTest::newRow("help") << QStringList{"--data", Practice, "--help"} << QStringList{Practice};
    QTest::newRow("unknown option") << QStringList{"--data=" + Practice, "--colour"} << QStringList{Practice};
    // Without --data the callback is still called, with an empty string.
    QTest::newRow("error without --data") << QStringList{"--yes"} << QStringList{""};
}

void TestCommandLine::languageIsFoundOnlyForAReply()
{
    QFETCH(QStringList, arguments);
    // Collects the value each callback call receives, so the number of entries is the number of
    // calls.
    QStringList asked;
    (void)parseCommandLine(QStringList{"orvex-scan"} + arguments, [&asked](const QString &dataOption) {
        asked << dataOption;
        return English;
    });
    // An empty expected list proves the callback never ran, which the start and backup rows
    // require.
    QTEST(asked, "askedWith");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
