// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using orvex::DriveMap;

// Qt Test cases for DriveMap, which turns program paths such as C:\x into paths under a root
// directory and turns such paths back again.
class TestDriveMap : public QObject
{
    Q_OBJECT

private slots:
    void mapsProgramPaths_data();
    void mapsProgramPaths();
    void matchesExistingNamesWithoutCase();
    void reverseMapping_data();
    void reverseMapping();
};

void TestDriveMap::mapsProgramPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // relative to the root, or absolute when it starts with '/'

    // The drive letter becomes a lower-case directory name under the root. Backslashes become '/',
    // and doubled separators and "." parts are dropped.
    QTest::newRow("drive file") << "C:\\DuzIdUzu9\\dLangv.dat" << "c:/DuzIdUzu9/dLangv.dat";
    QTest::newRow("lower drive") << "d:\\a\\b" << "d:/a/b";
    // A bare drive maps to root/c: with no trailing '/'.
    QTest::newRow("drive root") << "C:\\" << "c:";
    QTest::newRow("forward slashes") << "C:/x/y.txt" << "c:/x/y.txt";
    QTest::newRow("doubled separators") << "C:\\x\\\\y" << "c:/x/y";
    QTest::newRow("dot parts") << "C:\\x\\.\\y" << "c:/x/y";
    // ".." cannot climb above the drive. So C:\..\..\etc\passwd stays inside the root as
    // root/c:/etc/passwd.
    QTest::newRow("parent stays on the drive") << "C:\\..\\..\\etc\\passwd" << "c:/etc/passwd";
    QTest::newRow("parent inside") << "C:\\a\\b\\..\\c" << "c:/a/c";
    // A path that already starts with '/' is not under any drive and is returned unchanged.
    QTest::newRow("native absolute") << "/tmp/x/Y.txt" << "/tmp/x/Y.txt";
}

void TestDriveMap::mapsProgramPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const DriveMap map(dir.path());
    const QString want = expected.startsWith('/') ? expected : dir.path() + '/' + expected;
    QCOMPARE(map.toNative(path), want);
}

void TestDriveMap::matchesExistingNamesWithoutCase()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.path() + "/c:/DuzIdUzu9"));
    QFile file(dir.path() + "/c:/DuzIdUzu9/dLangv.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const DriveMap map(dir.path());

    // Each part is matched against the names on disk regardless of case, and the disk's spelling
    // wins. A part that does not exist keeps the case it was given, so "New File.txt" stays as
    // written inside DuzIdUzu9.
    QCOMPARE(map.toNative("c:\\duziduzu9\\DLANGV.DAT"), dir.path() + "/c:/DuzIdUzu9/dLangv.dat");
    QCOMPARE(map.toNative("C:\\DuzIdUzu9\\DLANGV.DAT"), dir.path() + "/c:/DuzIdUzu9/dLangv.dat");
    QCOMPARE(map.toNative("C:\\DUZIDUZU9\\New File.txt"), dir.path() + "/c:/DuzIdUzu9/New File.txt");
    // Below a missing directory the names keep the case given.
    QCOMPARE(map.toNative("C:\\duziduzu9\\NewDir\\Sub"), dir.path() + "/c:/DuzIdUzu9/NewDir/Sub");
}

void TestDriveMap::reverseMapping_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file") << "c:/OrvexTherapy/ODBZ5/Nováková Jana 05031975.txt"
                          << "C:\\OrvexTherapy\\ODBZ5\\Nováková Jana 05031975.txt";
    QTest::newRow("drive root") << "d:" << "D:\\";
    QTest::newRow("not a drive") << "other/file.txt" << QString();
}

// toWindows upper-cases the drive letter and uses backslashes, and a bare drive gets a trailing
// backslash. A path under the root that is not under a drive entry, or a path outside the root, is
// returned unchanged.
void TestDriveMap::reverseMapping()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const DriveMap map(dir.path());
    const QString native = dir.path() + '/' + relative;
    QCOMPARE(map.toWindows(native), expected.isEmpty() ? native : expected);
    QCOMPARE(map.toWindows("/elsewhere/x.txt"), QString("/elsewhere/x.txt"));
    if (!expected.isEmpty())
        QCOMPARE(map.toNative(map.toWindows(native)), QDir::cleanPath(native));
}

QTEST_GUILESS_MAIN(TestDriveMap)
#include "tst_drivemap.moc"
