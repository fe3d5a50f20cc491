#include "core/files/DriveMap.h"
#include "core/platform/WineStart.h"

#include <QTest>

using namespace orvex;

class TestWineStart : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
};

void TestWineStart::plan_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("wine");
    QTest::addColumn<bool>("throughWine");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("prefix");
    const QString wine = QStringLiteral("/usr/bin/wine");
    QTest::newRow("drive root of a Wine prefix")
        << "/home/ana/.wine/dosdevices" << "C:\\Fendro\\Fendro.exe" << wine << true << "C:\\Fendro\\Fendro.exe"
        << "/home/ana/.wine";
    QTest::newRow("own drive root") << "/home/ana/drives" << "c:\\WinOrvet\\RIR GENER.exe" << wine << true
                                    << "/home/ana/drives/c:/WinOrvet/RIR GENER.exe" << QString();
    QTest::newRow("upper-case extension") << "/home/ana/drives" << "C:\\Fendro\\FENDRO.EXE" << wine << true
                                          << "/home/ana/drives/c:/Fendro/FENDRO.EXE" << QString();
    QTest::newRow("no wine") << "/home/ana/.wine/dosdevices" << "C:\\Fendro\\Fendro.exe" << QString() << false
                             << QString() << QString();
    QTest::newRow("a document") << "/home/ana/.wine/dosdevices" << "C:\\DuzIdUzu9\\Help.pdf" << wine << false
                                << QString() << QString();
}

void TestWineStart::plan()
{
    QFETCH(QString, root);
    QFETCH(QString, target);
    QFETCH(QString, wine);
    QFETCH(bool, throughWine);

    const auto start = wineStart(target, DriveMap(root), wine);

    QCOMPARE(start.has_value(), throughWine);
    if (!start)
        return;
    QCOMPARE(start->program, wine);
    QTEST(start->arguments.value(0), "argument");
    QCOMPARE(start->arguments.size(), 1);
    QTEST(start->winePrefix, "prefix");
}

QTEST_GUILESS_MAIN(TestWineStart)
#include "tst_winestart.moc"
