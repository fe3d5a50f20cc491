// The backup commands as a user runs them: the program itself, with no display to show a window on.
#include "support/GeneratedPractice.h"

#include <QProcess>
#include <QtTest>

using namespace orvex;

class TestBackupCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void backupThenRestoreOnlyWithYes();
    void dataOptionChoosesThePractice();
    void failureIsOneLineAndNonZero_data();
    void failureIsOneLineAndNonZero();
};

namespace {

struct Run
{
    int status = -1;
    QString out;
    QStringList errorLines;
};

Run run(const test::TestEnvironment &env, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display any window would fail the program.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ORVEX_DRIVES"), env.root());
    // Nothing of the user's own configuration or data.
    const QTemporaryDir home;
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVEX_PROGRAM), arguments);
    Run result;
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.errorLines = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

} // namespace

void TestBackupCommandLine::backupThenRestoreOnlyWithYes()
{
    test::TestEnvironment env;
    test::generatePractice(env, 2, 4);
    env.put(Setting::Language.path, QByteArray("\1\0\0\0", 4)); // English
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));

    const Run backup = run(env, {QStringLiteral("--backup"), archive});
    QCOMPARE(backup.status, 0);
    QCOMPARE(backup.errorLines, QStringList());
    QVERIFY(backup.out.contains(QStringLiteral("2 clients, 8 measurements")));
    const auto backedUp = test::snapshot(env, Dirs::Data);

    env.put(ResultsFile::pathFor(QStringLiteral("197500001")), "lost");
    const auto changed = test::snapshot(env, Dirs::Data);
    const Run unconfirmed = run(env, {QStringLiteral("--restore"), archive});
    QCOMPARE(unconfirmed.status, 3);
    QCOMPARE(unconfirmed.errorLines.size(), 1);
    QVERIFY(unconfirmed.out.contains(QStringLiteral("holds 2 clients with 8 measurements")));
    QCOMPARE(test::snapshot(env, Dirs::Data), changed);

    const Run restore = run(env, {QStringLiteral("--restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.status, 0);
    QCOMPARE(restore.errorLines, QStringList());
    QCOMPARE(test::snapshot(env, Dirs::Data), backedUp);
}

void TestBackupCommandLine::dataOptionChoosesThePractice()
{
    // --data wins over the drives of the environment, before or after the command.
    test::TestEnvironment practice, elsewhere;
    test::generatePractice(practice, 3, 2);
    test::generatePractice(elsewhere, 1, 1);
    practice.put(Setting::Language.path, QByteArray("\1\0\0\0", 4)); // English
    const auto untouched = test::snapshot(elsewhere, QStringLiteral("C:\\"));
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("practice.zip"));

    const Run backup = run(elsewhere, {QStringLiteral("--data"), practice.root(), QStringLiteral("--backup"), archive});
    QCOMPARE(backup.errorLines, QStringList());
    QCOMPARE(backup.status, 0);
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
    QTest::newRow("backup without a file") << QStringList{QStringLiteral("--backup")} << 2;
    QTest::newRow("restore with a stray word")
        << QStringList{QStringLiteral("--restore"), QStringLiteral("a.zip"), QStringLiteral("now")} << 2;
    QTest::newRow("restore of a missing file")
        << QStringList{QStringLiteral("--restore"), QStringLiteral("/nonexistent/a.zip"), QStringLiteral("--yes")} << 1;
    QTest::newRow("backup into a missing folder")
        << QStringList{QStringLiteral("--backup"), QStringLiteral("/nonexistent/a.zip")} << 1;
    QTest::newRow("yes with a backup")
        << QStringList{QStringLiteral("--backup"), QStringLiteral("a.zip"), QStringLiteral("--yes")} << 2;
    QTest::newRow("backup and restore") << QStringList{QStringLiteral("--backup"), QStringLiteral("a.zip"),
                                                       QStringLiteral("--restore"), QStringLiteral("a.zip")}
                                        << 2;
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
    QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), before);
}

QTEST_GUILESS_MAIN(TestBackupCommandLine)
#include "tst_backupcommandline.moc"
