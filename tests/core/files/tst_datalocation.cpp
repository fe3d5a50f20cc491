// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DataLocation.h"
#include "core/files/DriveMap.h"
#include "core/files/WinePrefix.h"
#include "core/results/ResultsRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

using namespace orvex;

// The two enums need metatype declarations before they can serve as QTest columns and be read with
// QFETCH or QTEST.
Q_DECLARE_METATYPE(orvex::LocationSource)
Q_DECLARE_METATYPE(orvex::PlaceKind)

namespace {

// A home directory with the places the decision looks at, made on demand.
struct Home
{
    // Each Home owns a fresh temporary directory. By default QTemporaryDir removes it when the
    // Home is destroyed, so every test starts with nothing on disk.
    QTemporaryDir dir;

    // An empty relative path gives the root itself. Anything else is joined with one '/' and is
    // not cleaned.
    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + relative;
    }
    // When QVERIFY fails inside a void helper, it records the failure and returns from the helper
    // only. The calling test then carries on with the missing directory.
    void makeDir(const QString &relative) const { QVERIFY(QDir().mkpath(path(relative))); }
    // A prefix laid out as Wine makes one; with the data directory when asked.
    void makePrefix(const QString &relative, bool withData) const
    {
        // The prefix is made by WinePrefix::create itself, so its layout matches what the code
        // under test expects. The data directory inside drive_c is added only when withData is
        // true.
        QVERIFY(WinePrefix::create(path(relative)).ok());
        if (withData)
            makeDir(relative + "/drive_c/DuzIdUzu9");
    }
    LocationEnvironment environment() const
    {
        // Only the fourth field, the home, is filled. Everything else is empty, so the program's
        // directories fall back to their defaults under the home, as programDirectoriesFollowXdg
        // shows.
        return {QString(), QString(), QString(), path(), QString(), QString()};
    }
};

} // namespace

class TestDataLocation : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void programDirectoriesFollowXdg();
    void prefixHoldsData_data();
    void prefixHoldsData();
    void placeKinds_data();
    void placeKinds();
    void opensEachKind();
    void newLocationIsAPrefixOfItsOwn();
    void prefixWithDriveElsewhereIsLeftAlone();
    void lostRememberedLocationGivesWayToTheNext();
    void surveyCountsClientsAndMeasurements();
};

// The rows walk down the priority order, removing the winning source each time. The order is the
// command-line option, the drives variable, the remembered location, a WINEPREFIX holding the
// data, ~/.wine holding the data, the earlier drives directory holding the data, and last the
// program's own prefix.
void TestDataLocation::order_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("drivesVariable");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("winePrefix");    // relative to the home; "+" holds the data
    QTest::addColumn<bool>("homeWineHoldsData"); // ~/.wine exists, with the data or without
    QTest::addColumn<bool>("earlierDrivesHoldData");
    QTest::addColumn<LocationSource>("source");
    QTest::addColumn<QString>("place"); // relative to the home unless absolute

    QTest::newRow("option above all") << "/srv/practice" << "/srv/drives" << "/srv/chosen" << "+wp" << true << true
                                      << LocationSource::CommandLine << "/srv/practice";
    QTest::newRow("variable above the configuration") << "" << "/srv/drives" << "/srv/chosen" << "+wp" << true << true
                                                      << LocationSource::DrivesVariable << "/srv/drives";
    QTest::newRow("configuration above the prefixes") << "" << "" << "/srv/chosen" << "+wp" << true << true
                                                      << LocationSource::Remembered << "/srv/chosen";
    QTest::newRow("WINEPREFIX with the data") << "" << "" << "" << "+wp" << true << true << LocationSource::WinePrefix
                                              << "wp";
    // An existing prefix without the data directory does not count. The choice passes over
    // WINEPREFIX to ~/.wine, which holds the data in this row.
    QTest::newRow("WINEPREFIX without the data") << "" << "" << "" << "wp" << true << true << LocationSource::HomeWine
                                                 << ".wine";
    QTest::newRow("~/.wine without the data") << "" << "" << "" << "" << false << true
                                              << LocationSource::EarlierDrives << ".local/share/orvex-scan/drives";
    // None of the three existing places holds the data. The result is the own prefix under the
    // default data home, even though it has not been made yet.
    QTest::newRow("nothing found") << "" << "" << "" << "wp" << false << false << LocationSource::OwnPrefix
                                   << ".local/share/orvex-scan/wine";
}

void TestDataLocation::order()
{
    QFETCH(QString, option);
    QFETCH(QString, drivesVariable);
    QFETCH(QString, remembered);
    QFETCH(QString, winePrefix);
    QFETCH(bool, homeWineHoldsData);
    QFETCH(bool, earlierDrivesHoldData);
    QFETCH(QString, place);
    Home home;
    LocationEnvironment environment = home.environment();
    environment.dataOption = option;
    environment.drivesVariable = drivesVariable;
    // With "+wp", withData is true and the relative path is "wp". A prefix with the data is made
    // at home/wp and becomes the WINEPREFIX; without the '+', the prefix has no data directory.
    if (!winePrefix.isEmpty()) {
        const bool withData = winePrefix.startsWith('+');
        const QString relative = winePrefix.mid(withData ? 1 : 0);
        home.makePrefix(relative, withData);
        environment.winePrefix = home.path(relative);
    }
    // ~/.wine and the earlier drives directory are made in every row. So each row decides only by
    // whether they hold the data, never by whether they exist.
    home.makePrefix(".wine", homeWineHoldsData);
    // The drives directory is judged through its c: entry. It holds the data only when
    // c:/DuzIdUzu9 exists beneath it.
    home.makeDir(earlierDrivesHoldData ? ".local/share/orvex-scan/drives/c:/DuzIdUzu9"
                                       : ".local/share/orvex-scan/drives/c:");

    const DataLocation location = chooseDataLocation(environment, remembered);

    QTEST(location.source, "source");
    // An expected place that starts with '/' is compared as it is. Any other is taken relative to
    // the temporary home.
    QCOMPARE(location.place, place.startsWith('/') ? place : home.path(place));
}

void TestDataLocation::programDirectoriesFollowXdg()
{
    LocationEnvironment environment{{}, {}, {}, "/home/ana", {}, {}};
    // With dataHome and configHome empty, they default to home/.local/share and home/.config. Once
    // set, they replace those defaults outright.
    QCOMPARE(environment.ownPrefix(), QString("/home/ana/.local/share/orvex-scan/wine"));
    QCOMPARE(environment.configFile(), QString("/home/ana/.config/orvex-scan/orvex-scan.conf"));
    environment.dataHome = "/data";
    environment.configHome = "/config";
    QCOMPARE(environment.ownPrefix(), QString("/data/orvex-scan/wine"));
    QCOMPARE(environment.configFile(), QString("/config/orvex-scan/orvex-scan.conf"));
    // Linked prefixes go under dataHome/orvex-scan/linked. The path in the name is compared after
    // a trailing '/' is dropped, and different drives give different prefixes.
    QVERIFY(environment.linkedPrefix("/media/pc/C").startsWith("/data/orvex-scan/linked/"));
    QCOMPARE(environment.linkedPrefix("/media/pc/C"), environment.linkedPrefix("/media/pc/C/"));
    QVERIFY(environment.linkedPrefix("/media/pc/C") != environment.linkedPrefix("/media/pc/D"));
}

void TestDataLocation::prefixHoldsData_data()
{
    QTest::addColumn<QString>("link");   // where "c:" leads, relative to the drive directory
    QTest::addColumn<QString>("inside"); // made inside the prefix
    QTest::addColumn<bool>("holds");
    QTest::newRow("with the data directory") << "../drive_c" << "drive_c/DuzIdUzu9" << true;
    QTest::newRow("other case") << "../drive_c" << "drive_c/duziduzu9" << true;
    QTest::newRow("without it") << "../drive_c" << "drive_c/windows" << false;
    QTest::newRow("broken link") << "../gone" << "drive_c/DuzIdUzu9" << false;
}

void TestDataLocation::prefixHoldsData()
{
    QFETCH(QString, link);
    QFETCH(QString, inside);
    Home home;
    home.makeDir("p/dosdevices");
    home.makeDir("p/" + inside);
    // QFile::link stores the target as given. The relative "../drive_c" is therefore resolved from
    // dosdevices, so it leads to p/drive_c, and "../gone" leads nowhere.
    QVERIFY(QFile::link(link, home.path("p/dosdevices/c:")));

    // holdsData follows the c: link and looks for DuzIdUzu9 in any letter case. A link whose
    // target is missing yields false.
    QTEST(WinePrefix::holdsData(WinePrefix::driveRoot(home.path("p"))), "holds");
}

// A prefix needs both dosdevices and drive_c. A drive root needs c:/DuzIdUzu9. A copied drive C is
// recognised by DuzIdUzu9 or OrvexTherapy in any case, and OrvexTherapy alone is enough.
void TestDataLocation::placeKinds_data()
{
    QTest::addColumn<QStringList>("made"); // directories, relative to the place
    QTest::addColumn<PlaceKind>("kind");
    QTest::newRow("prefix") << QStringList{"dosdevices", "drive_c"} << PlaceKind::WinePrefix;
    QTest::newRow("drive root") << QStringList{"c:/DuzIdUzu9"} << PlaceKind::DriveRoot;
    QTest::newRow("copied, both") << QStringList{"DuzIdUzu9", "OrvexTherapy"} << PlaceKind::DriveC;
    QTest::newRow("copied, register only") << QStringList{"orvextherapy"} << PlaceKind::DriveC;
    QTest::newRow("empty") << QStringList{} << PlaceKind::Empty;
    QTest::newRow("something else") << QStringList{"Photos"} << PlaceKind::Unrecognised;
}

void TestDataLocation::placeKinds()
{
    QFETCH(QStringList, made);
    Home home;
    home.makeDir("place");
    for (const QString &dir : made)
        home.makeDir("place/" + dir);
    QTEST(placeKind(home.path("place")), "kind");
}

void TestDataLocation::opensEachKind()
{
    Home home;
    const LocationEnvironment environment = home.environment();
    home.makePrefix("prefix", true);
    home.makeDir("copied/DuzIdUzu9");
    home.makeDir("drives/c:/DuzIdUzu9");

    // openDataLocation always returns a drive root, a directory of drive-letter entries. For a
    // prefix that is its dosdevices, and a drive root is returned as it is.
    QCOMPARE(*openDataLocation({home.path("prefix"), LocationSource::CommandLine}, environment),
             home.path("prefix/dosdevices"));
    QCOMPARE(*openDataLocation({home.path("drives"), LocationSource::Remembered}, environment), home.path("drives"));
    // A folder copied from a Windows PC is reached through a prefix of our own, which leads to it.
    const auto copied = openDataLocation({home.path("copied"), LocationSource::CommandLine}, environment);
    QVERIFY(copied);
    // A copied folder gets a linked prefix derived from the folder's path. That prefix's c: is
    // made a link to the folder, so the folder's data is reached through it.
    QCOMPARE(*copied, WinePrefix::driveRoot(environment.linkedPrefix(home.path("copied"))));
    QVERIFY(WinePrefix::holdsData(*copied));
    QCOMPARE(QFileInfo(*copied + "/c:").symLinkTarget(), home.path("copied"));
    // Opened again, the same link is kept.
    QCOMPARE(*openDataLocation({home.path("copied"), LocationSource::CommandLine}, environment), *copied);

    home.makeDir("photos/2025");
    // An unrecognised place is refused with LocationUnrecognised. The entry list is checked
    // afterwards to prove that nothing was added to the folder or taken from it.
    const auto unrecognised = openDataLocation({home.path("photos"), LocationSource::CommandLine}, environment);
    QVERIFY(!unrecognised);
    QCOMPARE(unrecognised.error().what, Problem::LocationUnrecognised);
    QCOMPARE(QDir(home.path("photos")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"2025"});
}

void TestDataLocation::newLocationIsAPrefixOfItsOwn()
{
    Home home;
    const LocationEnvironment environment = home.environment();
    // With nothing set and nothing on disk, the choice is the own prefix. Opening it makes a Wine
    // prefix there, whose dosdevices is the returned root.
    const auto root = openDataLocation(chooseDataLocation(environment, {}), environment);
    QVERIFY(root);
    QCOMPARE(*root, home.path(".local/share/orvex-scan/wine/dosdevices"));
    // "c:" leads to the prefix's drive_c, relatively, as Wine makes it.
    QCOMPARE(QFileInfo(*root + "/c:").symLinkTarget(), home.path(".local/share/orvex-scan/wine/drive_c"));
    // DriveMap resolves C:\DuzIdUzu9 through the c: link. The directory therefore appears inside
    // the prefix's drive_c.
    QVERIFY(QDir().mkpath(DriveMap(*root).toNative("C:\\DuzIdUzu9")));
    QVERIFY(QFileInfo(home.path(".local/share/orvex-scan/wine/drive_c/DuzIdUzu9")).isDir());
    // A second start finds the same.
    QCOMPARE(*openDataLocation(chooseDataLocation(environment, {}), environment), *root);
}

void TestDataLocation::prefixWithDriveElsewhereIsLeftAlone()
{
    Home home;
    home.makeDir("other");
    home.makeDir("p/dosdevices");
    QVERIFY(QFile::link(home.path("other"), home.path("p/dosdevices/c:")));
    // The existing c: link leads to another directory, so create fails with PrefixDriveElsewhere.
    // The check after it shows the link is not rewritten.
    const Outcome failed = WinePrefix::create(home.path("p"), home.path("mine"));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.error().what, Problem::PrefixDriveElsewhere);
    QCOMPARE(QFileInfo(home.path("p/dosdevices/c:")).symLinkTarget(), home.path("other"));
}

void TestDataLocation::lostRememberedLocationGivesWayToTheNext()
{
    Home home;
    const LocationEnvironment environment = home.environment();
    const QString unplugged = home.path("media/usb/practice");

    // The remembered location is missing, so startingRoot goes on to the next source, here the own
    // prefix. It reports the loss in lost rather than failing, and does not make the missing path.
    const auto start = startingRoot(environment, unplugged);

    QVERIFY(start);
    QCOMPARE(start->driveRoot, home.path(".local/share/orvex-scan/wine/dosdevices"));
    QVERIFY(start->lost);
    QCOMPARE(start->lost->what, Problem::RememberedLocationLost);
    QVERIFY(!QFileInfo::exists(unplugged)); // not made anew

    home.makePrefix("chosen", true);
    // When the remembered prefix exists and holds the data, it is used and lost stays empty.
    const auto found = startingRoot(environment, home.path("chosen"));
    QVERIFY(found);
    QCOMPARE(found->driveRoot, home.path("chosen/dosdevices"));
    QVERIFY(!found->lost);
}

// Clients are counted from the .txt files in OrvexTherapy/ODBZ5, in any case of name or extension.
// Measurements are the sum of the first bytes of the .scp files in DuzIdUzu9/ClientDatFull, and
// the .dat file adds nothing.
void TestDataLocation::surveyCountsClientsAndMeasurements()
{
    Home home;
    const LocationEnvironment environment = home.environment();
    home.makePrefix("prefix", true);
    home.makeDir("prefix/drive_c/OrvexTherapy/ODBZ5");
    home.makeDir("prefix/drive_c/DuzIdUzu9/ClientDatFull");
    const auto touch = [&home](const QString &relative) {
        QFile file(home.path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    touch("prefix/drive_c/OrvexTherapy/ODBZ5/Nováková Jana 05031975.txt");
    touch("prefix/drive_c/OrvexTherapy/ODBZ5/Novák Petr 01011960.txt");
    {
        // A results file keeps its measurement count in its first byte.
        QByteArray results(ResultsRecord::RecordSize, '\0');
        // The file is exactly one record long and declares 3 measurements. This matches the
        // expected count of 3 for the prefix.
        results[0] = 3;
        QFile file(home.path("prefix/drive_c/DuzIdUzu9/ClientDatFull/197503051.scp"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(results) == results.size());
    }
    touch("prefix/drive_c/DuzIdUzu9/ClientDatFull/197503051.dat");
    home.makeDir("copied/duziduzu9/clientdatfull");
    home.makeDir("copied/orvextherapy/odbz5");
    touch("copied/orvextherapy/odbz5/Petrova Irina 05031975.TXT");

    const LocationSurvey prefix = surveyLocation(home.path("prefix"), environment);
    QCOMPARE(prefix.kind, PlaceKind::WinePrefix);
    QCOMPARE(prefix.clients, 2);
    QCOMPARE(prefix.measurements, 3);
    const LocationSurvey copied = surveyLocation(home.path("copied"), environment);
    QCOMPARE(copied.kind, PlaceKind::DriveC);
    QCOMPARE(copied.clients, 1);
    QCOMPARE(copied.measurements, 0);
    // The copied folder's lower-case names are unchanged. Surveying did not rename anything to
    // another case or add anything.
    QCOMPARE(QDir(home.path("copied")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{"duziduzu9", "orvextherapy"}));
    // An empty place is left as it is until it is chosen.
    QCOMPARE(surveyLocation(home.path("new"), environment).kind, PlaceKind::Empty);
    // Surveying a path that does not exist reports Empty and does not create it.
    QVERIFY(!QFileInfo::exists(home.path("new")));
}

QTEST_GUILESS_MAIN(TestDataLocation)
#include "tst_datalocation.moc"
