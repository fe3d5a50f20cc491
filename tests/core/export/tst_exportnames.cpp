// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/ExportNames.h"

#include <QTest>

using namespace orvex;

class TestExportNames : public QObject
{
    Q_OBJECT

private slots:
    void dateTag_data();
    void dateTag();
    void programNames_data();
    void programNames();
    void directories_data();
    void directories();
    void refusedDirectories_data();
    void refusedDirectories();
    void protocolNames();
};

// Without yearFirst the first field before a dot, slash, dash or blank is taken as is, so 8 stays
// 8; with it the last field is cut to two characters and padded, so 5 gives 05; text without a
// separator is cut to 40 characters.
void TestExportNames::dateTag_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("yearFirst");
    QTest::addColumn<QString>("tag");
    QTest::newRow("day") << "08.12.2025" << false << "08";
    QTest::newRow("year") << "08.12.2025" << true << "25";
    QTest::newRow("month first") << "12/8/25" << false << "12";
    QTest::newRow("ISO") << "2025-12-08" << false << "2025";
    QTest::newRow("blanks") << "8 Dec 2025" << false << "8";
    QTest::newRow("blanks year first") << "8 Dec 2025" << true << "25";
    QTest::newRow("ISO year first takes the end") << "2025-12-08" << true << "08";
    QTest::newRow("one-digit end") << "8/12/5" << true << "05";
    QTest::newRow("no separator, cut to 40")
        << QString(50, QLatin1Char('7')) << false << QString(40, QLatin1Char('7'));
}

void TestExportNames::dateTag()
{
    QFETCH(QString, date);
    QFETCH(bool, yearFirst);
    QTEST(ExportNames::dateTag(date, yearFirst), "tag");
}

// From prefix FNovJ and tag 08 the F is not kept. Neither flag, or sAtEnd alone, puts S in front;
// sAfterDate alone puts S right after the date; both together leave S off the bare name and put it
// last before each extension.
void TestExportNames::programNames_data()
{
    QTest::addColumn<bool>("sAfterDate");
    QTest::addColumn<bool>("sAtEnd");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("neither") << false << false
                             << QStringList{"SNovJ08", "SNovJ08.txt", "SNovJ08csv.csv", "SNovJ08Zentar.txt"};
    QTest::newRow("PosF2 only") << false << true
                                << QStringList{"SNovJ08", "SNovJ08.txt", "SNovJ08csv.csv", "SNovJ08Zentar.txt"};
    QTest::newRow("PosF only") << true << false
                               << QStringList{"NovJ08S", "NovJ08S.txt", "NovJ08Scsv.csv", "NovJ08SZentar.txt"};
    QTest::newRow("PosF and PosF2") << true << true
                                    << QStringList{"NovJ08", "NovJ08S.txt", "NovJ08csvS.csv", "NovJ08ZentarS.txt"};
}

void TestExportNames::programNames()
{
    QFETCH(bool, sAfterDate);
    QFETCH(bool, sAtEnd);
    const auto names = ExportNames::programNames(QStringLiteral("FNovJ"), QStringLiteral("08"), sAfterDate, sAtEnd);
    QTEST((QStringList{names.name, names.txt, names.drellix, names.zentar}), "names");
}

// Without a base line the C:\OrvexTherapy tree is used; with one, trailing blanks are trimmed, a
// separator is added, the client subdirectory goes under it, and Program and Protocol follow only
// with subdirs; created lists directories parent first.
void TestExportNames::directories_data()
{
    QTest::addColumn<QString>("base"); // "-": no 0cestaEx.txt
    QTest::addColumn<bool>("subdirs");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("created");
    QTest::newRow("default") << "-" << true << "C:\\OrvexTherapy\\Program\\" << "C:\\OrvexTherapy\\Protocol\\"
                             << QStringList{"C:\\OrvexTherapy", "C:\\OrvexTherapy\\Program\\",
                                            "C:\\OrvexTherapy\\Protocol\\"};
    // Without subdirs, program and protocol share the client directory.
    QTest::newRow("client directory") << "D:\\Export  " << false << "D:\\Export\\Nová 1975\\"
                                      << "D:\\Export\\Nová 1975\\"
                                      << QStringList{"D:\\Export\\", "D:\\Export\\Nová 1975\\"};
    QTest::newRow("with sub-directories")
        << "D:\\Export\\" << true << "D:\\Export\\Nová 1975\\Program\\" << "D:\\Export\\Nová 1975\\Protocol\\"
        << QStringList{"D:\\Export\\", "D:\\Export\\Nová 1975\\", "D:\\Export\\Nová 1975\\Program\\",
                       "D:\\Export\\Nová 1975\\Protocol\\"};
    // A base written with forward slashes keeps them, and the paths built on it use / as well.
    QTest::newRow("native base") << "/srv/export" << false << "/srv/export/Nová 1975/" << "/srv/export/Nová 1975/"
                                 << QStringList{"/srv/export/", "/srv/export/Nová 1975/"};
}

void TestExportNames::directories()
{
    QFETCH(QString, base);
    QFETCH(bool, subdirs);
    // Maps the marker to nullopt, so directories receives no base line at all.
    const auto line = base == QLatin1String("-") ? std::nullopt : std::optional<QString>(base);
    const auto result = ExportNames::directories(line, QStringLiteral("Nová 1975"), subdirs);
    QVERIFY(result.ok());
    QTEST(result->program, "program");
    QTEST(result->protocol, "protocol");
    QTEST(result->toCreate, "created");
}

// A subdirectory with a parent step, either separator or a drive colon is refused as outside the
// base; a relative, drive-relative or empty base is refused as not full.
void TestExportNames::refusedDirectories_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("exportSubdir");
    QTest::addColumn<int>("problem");
    const int outside = int(Problem::ExportOutsideBase), notFull = int(Problem::ExportBaseNotFull);
    QTest::newRow("parent") << "D:\\Export" << ".." << outside;
    QTest::newRow("parent inside") << "D:\\Export" << "..\\Other" << outside;
    QTest::newRow("backslash") << "D:\\Export" << "a\\b" << outside;
    QTest::newRow("slash") << "D:\\Export" << "../b" << outside;
    QTest::newRow("drive") << "D:\\Export" << "C:x" << outside;
    QTest::newRow("relative base") << "Export" << "Nová 1975" << notFull;
    QTest::newRow("drive-relative base") << "D:Export" << "Nová 1975" << notFull;
    QTest::newRow("empty base") << "" << "Nová 1975" << notFull;
}

void TestExportNames::refusedDirectories()
{
    QFETCH(QString, base);
    QFETCH(QString, exportSubdir);
    const auto result = ExportNames::directories(base, exportSubdir, true);
    QVERIFY(!result.ok());
    // The error's problem code is compared as an int, the type the data column holds.
    QTEST(int(result.error().what), "problem");
}

// The scan name appends Scan and the tag directly to the record base name; the summary name
// appends a blank, Scan SUMA and .txt.
void TestExportNames::protocolNames()
{
    QCOMPARE(ExportNames::scanProtocolName(QStringLiteral("Nováková Jana 05031975"), QStringLiteral("08")),
             QStringLiteral("Nováková Jana 05031975Scan08.txt"));
    QCOMPARE(ExportNames::summaryProtocolName(QStringLiteral("Nováková Jana 05031975")),
             QStringLiteral("Nováková Jana 05031975 Scan SUMA.txt"));
}

QTEST_GUILESS_MAIN(TestExportNames)
#include "tst_exportnames.moc"
