#include "core/platform/CommandLine.h"

#include <QtTest>

using namespace orvex;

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
    QTest::addColumn<QString>("replyHolds"); // empty: the program starts
    QTest::addColumn<bool>("failed");
    QTest::newRow("none") << QStringList{} << "" << "" << false;
    QTest::newRow("data") << QStringList{"--data", "/srv/practice"} << "/srv/practice" << "" << false;
    QTest::newRow("data=") << QStringList{"--data=/srv/my practice"} << "/srv/my practice" << "" << false;
    QTest::newRow("help") << QStringList{"--help"} << "" << "--data <DIR>" << false;
    QTest::newRow("version") << QStringList{"--version"} << "" << "orvex-scan " ORVEX_VERSION << false;
    QTest::newRow("data without its directory") << QStringList{"--data"} << "" << "data" << true;
    QTest::newRow("unknown option") << QStringList{"--colour"} << "" << "colour" << true;
    QTest::newRow("stray argument") << QStringList{"practice"} << "" << "practice" << true;
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, replyHolds);
    const CommandLine line = parseCommandLine(QStringList{"orvex-scan"} + arguments);
    QTEST(line.dataLocation, "data");
    QTEST(line.failed, "failed");
    if (replyHolds.isEmpty())
        QVERIFY(line.reply.isEmpty());
    else
        QVERIFY2(line.reply.contains(replyHolds), qPrintable(line.reply));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
