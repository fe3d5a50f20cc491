// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DataLocation.h"
#include "core/files/DriveMap.h"
#include "core/files/WinePrefix.h"
#include "core/platform/WineStart.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace orvex;

// Checks how a Windows target is turned into a plan to run Wine, which Wine prefix that plan uses,
// and that preparing the plan links the data's drive C into the program's own prefix.
class TestWineStart : public QObject
{
    Q_OBJECT

private slots:
    void windowsPrograms_data();
    void windowsPrograms();
    void plan_data();
    void plan();
    void ownPrefixLeadsToTheDataDrive();
};

void TestWineStart::windowsPrograms_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("windows");
    // The last row shows that a document is not a program. The first two rows show that the
    // extension is matched in any letter case.
    QTest::newRow("program") << "C:\\WinOrvet\\RIR GENER.exe" << true;
    QTest::newRow("upper-case extension") << "C:\\Fendro\\FENDRO.EXE" << true;
    QTest::newRow("a document") << "C:\\DuzIdUzu9\\Help.pdf" << false;
}

void TestWineStart::windowsPrograms()
{
    QFETCH(QString, target);
    QTEST(isWindowsProgram(target), "windows");
}

void TestWineStart::plan_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("wine");
    QTest::addColumn<QString>("argument");
    // A real path here means that wineStart reuses that prefix. "own" means it makes a prefix of
    // its own under the home and links it to the root's drive C.
    QTest::addColumn<QString>("prefix"); // "own": a prefix of ours, leading to the root's drive C
    const QString wine = QStringLiteral("/usr/bin/wine");
    // When the root is the dosdevices folder of a prefix, that prefix, which is the folder above
    // it, is used as it is. The target is passed to wine unchanged.
    QTest::newRow("drive root of a Wine prefix")
        << "/home/ana/.wine/dosdevices" << "C:\\Fendro\\Fendro.exe" << wine << "C:\\Fendro\\Fendro.exe"
        << "/home/ana/.wine";
    QTest::newRow("the program's own prefix")
        << "/home/ana/.local/share/orvex-scan/wine/dosdevices" << "C:\\WinOrvet\\RIR GENER.exe" << wine
        << "C:\\WinOrvet\\RIR GENER.exe" << "/home/ana/.local/share/orvex-scan/wine";
    // This root is not a prefix's dosdevices folder, so the plan links root + "/c:". The
    // lower-case drive letter of the target is also kept unchanged in the argument.
    QTest::newRow("a root that is no prefix's") << "/home/ana/drives" << "c:\\WinOrvet\\RIR GENER.exe" << wine
                                                << "c:\\WinOrvet\\RIR GENER.exe" << "own";
    // A Unix path to a program still becomes the single argument, and the prefix still comes from
    // the root.
    QTest::newRow("a program outside the drives") << "/home/ana/.wine/dosdevices" << "/opt/tools/tool.exe" << wine
                                                  << "/opt/tools/tool.exe" << "/home/ana/.wine";
    // With no wine program, the plan fails with WineMissing naming the target, so the other
    // columns are empty.
    QTest::newRow("no wine") << "/home/ana/.wine/dosdevices" << "C:\\Fendro\\Fendro.exe" << QString() << QString()
                             << QString();
}

void TestWineStart::plan()
{
    QFETCH(QString, root);
    QFETCH(QString, target);
    QFETCH(QString, wine);
    QFETCH(QString, prefix);
    QFETCH(QString, argument);
    // Only the fourth field, the home, is set; the expected own prefix lies below it.
    const LocationEnvironment environment{{}, {}, {}, "/home/ana", {}, {}};

    // wineStart returns an Expected, so the checks below test it as a bool and reach its fields
    // through ->.
    const auto start = wineStart(target, DriveMap(root), wine, environment);

    if (wine.isEmpty()) {
        QVERIFY(!start);
        QCOMPARE(start.error().what, Problem::WineMissing);
        QCOMPARE(start.error().path, target);
        return;
    }
    QVERIFY(start);
    QCOMPARE(start->program, wine);
    QCOMPARE(start->arguments, QStringList{argument});
    // In this case, linkedPrefix of the linked drive C must be the prefix, and it must lie under
    // the home's linked folder.
    if (prefix == "own") {
        QCOMPARE(start->linkedDriveC, root + "/c:");
        QCOMPARE(start->winePrefix, environment.linkedPrefix(root + "/c:"));
        QVERIFY(start->winePrefix.startsWith("/home/ana/.local/share/orvex-scan/linked/"));
    } else {
        QCOMPARE(start->winePrefix, prefix);
        // When a prefix is reused, no drive C is linked.
        QVERIFY(start->linkedDriveC.isEmpty());
    }
}

void TestWineStart::ownPrefixLeadsToTheDataDrive()
{
    // A real temporary home is used because prepareWineStart creates the prefix on disk.
    QTemporaryDir home;
    const LocationEnvironment environment{{}, {}, {}, home.path(), {}, {}};
    const QString root = home.path() + "/drives";
    // Creates the drive C folder with a subfolder, so that the subfolder can be found through the
    // link.
    QVERIFY(QDir().mkpath(root + "/c:/WinOrvet"));

    const auto start = wineStart("C:\\WinOrvet\\RIR GENER.exe", DriveMap(root), "/usr/bin/wine", environment);
    QVERIFY(start);
    QVERIFY(prepareWineStart(*start).ok());

    // Wine in that prefix sees the program's drive C as its own.
    const QString wineDriveC = WinePrefix::driveRoot(start->winePrefix) + "/c:";
    // canonicalFilePath resolves symbolic links, so equal results mean that drive C inside the
    // prefix leads to root + "/c:".
    QCOMPARE(QFileInfo(wineDriveC).canonicalFilePath(), QFileInfo(root + "/c:").canonicalFilePath());
    QVERIFY(QFileInfo(wineDriveC + "/WinOrvet").isDir());
    QVERIFY(prepareWineStart(*start).ok()); // a second start keeps it
}

QTEST_GUILESS_MAIN(TestWineStart)
#include "tst_winestart.moc"
