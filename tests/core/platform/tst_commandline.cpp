#include "core/platform/CommandLine.h"

#include <QtTest>

using namespace orvex;

using Task = CommandLine::Task;
Q_DECLARE_METATYPE(CommandLine::Task)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
};

void TestCommandLine::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("data");
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("replyHolds"); // empty: the program starts or runs its command
    QTest::addColumn<bool>("failed");
    QTest::newRow("none") << QStringList{} << "" << Task::Start << "" << false << "" << false;
    QTest::newRow("data") << QStringList{"--data", "/srv/practice"} << "/srv/practice" << Task::Start << "" << false << "" << false;
    QTest::newRow("data=") << QStringList{"--data=/srv/my practice"} << "/srv/my practice" << Task::Start << "" << false << "" << false;
    QTest::newRow("help") << QStringList{"--help"} << "" << Task::Start << "" << false << "--data <DIR>" << false;
    QTest::newRow("help names the backup") << QStringList{"--help"} << "" << Task::Start << "" << false << "--restore <FILE>" << false;
    QTest::newRow("version") << QStringList{"--version"} << "" << Task::Start << "" << false << "orvex-scan " ORVEX_VERSION << false;
    QTest::newRow("data without its directory") << QStringList{"--data"} << "" << Task::Start << "" << false << "data" << true;
    QTest::newRow("unknown option") << QStringList{"--colour"} << "" << Task::Start << "" << false << "colour" << true;
    QTest::newRow("stray argument") << QStringList{"practice"} << "" << Task::Start << "" << false << "practice" << true;

    // The backup commands, on the data of --data in any order.
    QTest::newRow("backup") << QStringList{"--backup", "a.zip"} << "" << Task::Backup << "a.zip" << false << "" << false;
    QTest::newRow("data, then backup") << QStringList{"--data", "/srv/p", "--backup", "/tmp/a b.zip"} << "/srv/p"
                                       << Task::Backup << "/tmp/a b.zip" << false << "" << false;
    QTest::newRow("restore, then data") << QStringList{"--restore=a.zip", "--data=/srv/p"} << "/srv/p" << Task::Restore
                                        << "a.zip" << false << "" << false;
    QTest::newRow("yes before restore") << QStringList{"--yes", "--data", "/srv/p", "--restore", "a.zip"} << "/srv/p"
                                        << Task::Restore << "a.zip" << true << "" << false;
    QTest::newRow("backup without a file") << QStringList{"--backup"} << "" << Task::Start << "" << false << "backup" << true;
    QTest::newRow("backup of an empty name") << QStringList{"--backup", ""} << "" << Task::Start << "" << false << "--backup" << true;
    QTest::newRow("restore with a stray word") << QStringList{"--restore", "a.zip", "now"} << "" << Task::Start << ""
                                               << false << "now" << true;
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
    const CommandLine line = parseCommandLine(QStringList{"orvex-scan"} + arguments);
    QTEST(line.dataLocation, "data");
    QTEST(line.task, "task");
    QTEST(line.archive, "archive");
    QTEST(line.confirmed, "confirmed");
    QTEST(line.failed, "failed");
    if (replyHolds.isEmpty())
        QVERIFY(line.reply.isEmpty());
    else
        QVERIFY2(line.reply.contains(replyHolds), qPrintable(line.reply));
    // An error is one line.
    if (line.failed)
        QCOMPARE(line.reply.count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
