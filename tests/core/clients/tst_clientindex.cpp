// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clients/ClientIndex.h"
#include "core/clients/ClientRecordFile.h"
#include "core/results/ResultsFile.h"
#include "core/results/ResultsRecord.h"
#include "support/SampleClient.h"

#include <QtTest>

using namespace orvex;
using test::RegisterDirectory;

namespace {


// Writes a record born 05.03.1975 named "surname firstName 05031975" and returns its path. Writing
// the same names again gives the same path, which cacheFollowsSavesAndDeletes relies on to
// overwrite a record.
QString addClient(test::TestEnvironment &env, const QString &surname, const QString &firstName, const QString &town,
                  const QString &resultsBase, bool animal = false)
{
    ClientRecord r;
    r.surname = surname;
    r.firstName = firstName;
    r.birthDate = QStringLiteral("05.03.1975");
    r.address1 = town;
    r.animal = animal;
    r.recordBaseName = surname + QLatin1Char(' ') + firstName + QStringLiteral(" 05031975");
    r.exportSubdir = r.recordBaseName;
    r.exportPrefix = QStringLiteral("F");
    r.resultsBaseName = resultsBase;
    const QString path = RegisterDirectory + r.recordBaseName + QStringLiteral(".txt");
    QDir().mkpath(env.files().nativePath(RegisterDirectory));
    if (!writeClientRecord(env.files(), path, r).ok())
        qFatal("record not written");
    return path;
}

// A results file whose newest measurement is `when` (0: no measurement).
void addResults(test::TestEnvironment &env, const QString &resultsBase, double when)
{
    ResultsRecord record;
    record.makeEmpty(1.0);
    // A measurement is marked selected only when a date is given, so `when` 0 leaves the file with
    // no measurement.
    record.selection(1, 1) = when > 0 ? 1 : 0;
    record.date(1) = when;
    const QString path = ResultsFile::pathFor(resultsBase);
    QDir().mkpath(QFileInfo(env.files().nativePath(path)).path());
    if (!ResultsFile::write(env.files(), path, record).ok())
        qFatal("results not written");
}

// Surnames come out in listing order, so callers sort first or compare sorted lists.
QStringList surnames(const QList<ClientListing> &listings)
{
    QStringList names;
    for (const ClientListing &l : listings)
        names << l.surname;
    return names;
}

} // namespace

class TestClientIndex : public QObject
{
    Q_OBJECT

private slots:
    void listsClientsAndSkipsForeignFiles();
    void filter_data();
    void filter();
    void sortOrders();
    void cacheFollowsSavesAndDeletes();
};

void TestClientIndex::listsClientsAndSkipsForeignFiles()
{
    test::TestEnvironment env;
    addClient(env, u"Nováková"_qs, QStringLiteral("Jana"), QStringLiteral("Brno"), QStringLiteral("197503051"));
    addClient(env, QStringLiteral("Rex"), QStringLiteral("Dog"), QString(), QStringLiteral("197503052"), true);
    addResults(env, QStringLiteral("197503051"), 46000.5);
    // Each file below is a way a register file can fail to be a client record; none may appear in
    // the listing.
    env.put(RegisterDirectory + QStringLiteral("notes.txt"), QByteArray("just a note\r\n")); // no results name
    env.put(RegisterDirectory + QStringLiteral("picture.png"), QByteArray("\x89PNG"));       // not a record
    env.put(RegisterDirectory + QStringLiteral("huge.txt"), QByteArray(200 * 1024, 'x'));    // far too large
    env.put(RegisterDirectory + QStringLiteral("climb.txt"),
            QByteArray("A\r\nB\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n..\\..\\x\r\n")); // unsafe name

    ClientIndex index;
    QList<int> progress;
    // The callback gets the number of files done so far after each one; only that count is kept.
    QList<ClientListing> all =
        index.list(env.files(), RegisterDirectory, [&progress](int done, int) { progress << done; });
    // The listing order is not relied on, so it is sorted by name before comparing.
    ClientIndex::sort(all, ClientIndex::Order::ByName);

    QCOMPARE(surnames(all), (QStringList{u"Nováková"_qs, QStringLiteral("Rex")}));
    QCOMPARE(all.at(0).town, QStringLiteral("Brno"));
    QCOMPARE(all.at(0).newestMeasurement, 46000.5);
    // Rex has no results file, so the listing reports 0.0, the same as a file with no measurement.
    QCOMPARE(all.at(1).newestMeasurement, 0.0); // no results file yet
    QVERIFY(all.at(1).animal);
    // Five .txt files are counted: the two records, notes, huge and climb. The .png is not a .txt
    // file and adds no progress step.
    QCOMPARE(progress.size(), 5); // every .txt file counts towards the progress
}

void TestClientIndex::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("nothing typed") << "" << QStringList{u"Nováková"_qs, u"Müller"_qs, QStringLiteral("Novotny")};
    // Matching folds accents and case, so "novak" matches Nováková; Novotny fails because "novo"
    // follows "nov".
    QTest::newRow("without accents") << "novak" << QStringList{u"Nováková"_qs};
    QTest::newRow("case") << "NOVÁK" << QStringList{u"Nováková"_qs};
    // Plain substrings count: "ovo" occurs inside Novotny, while Nováková folds to "novakova" and
    // has no "ovo".
    QTest::newRow("part of the name") << "ovo" << QStringList{QStringLiteral("Novotny")};
    QTest::newRow("first name") << "jana" << QStringList{u"Nováková"_qs};
    QTest::newRow("umlaut typed plain") << "muller" << QStringList{u"Müller"_qs};
    // The town is searched too: Plzeň folds to "plzen", matching only Müller.
    QTest::newRow("town") << "plzen" << QStringList{u"Müller"_qs};
    // Every word must match somewhere: "nov" fits Nováková and Novotny, but "brno" only Nováková's
    // town, so one remains.
    QTest::newRow("two words") << "nov brno" << QStringList{u"Nováková"_qs};
    QTest::newRow("no match") << "xyz" << QStringList();
}

void TestClientIndex::filter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    test::TestEnvironment env;
    addClient(env, u"Nováková"_qs, QStringLiteral("Jana"), QStringLiteral("Brno"), QStringLiteral("1"));
    addClient(env, u"Müller"_qs, QStringLiteral("Hans"), u"Plzeň"_qs, QStringLiteral("2"));
    addClient(env, QStringLiteral("Novotny"), QStringLiteral("Petr"), QStringLiteral("Praha"), QStringLiteral("3"));
    ClientIndex index;
    // The filter's output order is not checked; sorting both lists leaves only membership
    // compared.
    QStringList shown = surnames(ClientIndex::filter(index.list(env.files(), RegisterDirectory), typed));
    shown.sort();
    found.sort();
    QCOMPARE(shown, found);
}

void TestClientIndex::sortOrders()
{
    test::TestEnvironment env;
    addClient(env, QStringLiteral("Beta"), QStringLiteral("A"), QString(), QStringLiteral("1"));
    addClient(env, QStringLiteral("Alfa"), QStringLiteral("B"), QString(), QStringLiteral("2"));
    addClient(env, QStringLiteral("Gama"), QStringLiteral("C"), QString(), QStringLiteral("3"));
    // Alfa's results base "2" gets no file, so by newest measurement the order is Gama 46005, then
    // Beta 46001, then Alfa last with 0.
    addResults(env, QStringLiteral("1"), 46001);
    addResults(env, QStringLiteral("3"), 46005);
    ClientIndex index;
    QList<ClientListing> all = index.list(env.files(), RegisterDirectory);

    ClientIndex::sort(all, ClientIndex::Order::ByName);
    QCOMPARE(surnames(all), (QStringList{"Alfa", "Beta", "Gama"}));
    ClientIndex::sort(all, ClientIndex::Order::ByNewestMeasurement);
    QCOMPARE(surnames(all), (QStringList{"Gama", "Beta", "Alfa"})); // never measured last
}

void TestClientIndex::cacheFollowsSavesAndDeletes()
{
    test::TestEnvironment env;
    const QString jana = addClient(env, QStringLiteral("Jana"), QStringLiteral("A"), QStringLiteral("Brno"),
                                   QStringLiteral("1"));
    const QString eva = addClient(env, QStringLiteral("Eva"), QStringLiteral("B"), QString(), QStringLiteral("2"));
    ClientIndex index;
    // This first listing fills the index's cache; the later calls on the same index must notice
    // changes on disk.
    QCOMPARE(index.list(env.files(), RegisterDirectory).size(), 2);

    // A save replaces the record: its listing is read again.
    QCOMPARE(addClient(env, QStringLiteral("Jana"), QStringLiteral("A"), QStringLiteral("Ostrava"),
                       QStringLiteral("1")),
             jana);
    // A scan changes the results file only.
    addResults(env, QStringLiteral("2"), 46010);
    // Eva's record file is untouched and only her results file changed, yet the listing must show
    // the new measurement, 46010.
    QList<ClientListing> all = index.list(env.files(), RegisterDirectory);
    ClientIndex::sort(all, ClientIndex::Order::ByName);
    QCOMPARE(surnames(all), (QStringList{"Eva", "Jana"}));
    QCOMPARE(all.at(0).newestMeasurement, 46010.0);
    QCOMPARE(all.at(1).town, QStringLiteral("Ostrava"));

    // Erasing Eva's record must drop her from the next listing even though the cache held her.
    QVERIFY(env.files().erase(eva).ok());
    QCOMPARE(surnames(index.list(env.files(), RegisterDirectory)), QStringList{"Jana"});
}

QTEST_GUILESS_MAIN(TestClientIndex)
#include "tst_clientindex.moc"
