// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DataLocation.h"
#include "core/files/Settings.h"
#include "core/files/UserConfig.h"
#include "core/files/WinePrefix.h"
#include "core/settings/StartingLanguage.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace orvex;

namespace {

// Every entry under the directory, links and hidden ones included.
QStringList entries(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    // The listing is sorted because the iterator's order depends on the file system. Comparing two
    // listings needs a stable order.
    found.sort();
    return found;
}

// Encodes a language number as the four little-endian bytes the language file holds; for example 4
// becomes 04 00 00 00 and -1 becomes FF FF FF FF.
QByteArray storedLanguage(qint32 language)
{
    const qint32 littleEndian = qToLittleEndian(language);
    return QByteArray(reinterpret_cast<const char *>(&littleEndian), sizeof littleEndian);
}

} // namespace

class TestStartingLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageBeforeStart_data();
    void languageBeforeStart();
    void firstStartSpeaksTheSystemsLanguage_data();
    void firstStartSpeaksTheSystemsLanguage();
};

void TestStartingLanguage::languageBeforeStart_data()
{
    QTest::addColumn<QByteArray>("inHomeWine"); // the language file of ~/.wine, which holds data; empty: none
    QTest::addColumn<QString>("option");        // --data, under the home; the folder "practice" stores Russian
    QTest::addColumn<QString>("remembered");    // in the user's configuration, under the home
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("language");

    const QByteArray german = storedLanguage(2);
    QTest::newRow("stored with the data") << german << "" << "" << "sv_SE" << 2;
    // --data takes precedence over the home's ~/.wine, so the practice folder's Russian (4) wins
    // over the German stored there.
    QTest::newRow("stored with --data") << german << "practice" << "" << "sv_SE" << 4;
    QTest::newRow("stored with the remembered data") << german << "" << "practice" << "sv_SE" << 4;
    QTest::newRow("remembered data lost") << german << "" << "gone" << "sv_SE" << 2;
    QTest::newRow("none stored: the system's") << QByteArray() << "" << "" << "sv_SE" << 3;
    QTest::newRow("none stored, system's unknown: English") << QByteArray() << "" << "" << "fr_FR" << 1;
    // A stored 7 lies outside the catalogue's five languages. The system's Czech (0) is used
    // instead.
    QTest::newRow("stored beyond the catalogue") << storedLanguage(7) << "" << "" << "cs_CZ" << 0;
    // A --data folder that does not exist yields no stored language, and the home's German is not
    // consulted. The system's Russian decides, or English when the system's language is not in the
    // catalogue.
    QTest::newRow("--data to a missing folder") << german << "typo" << "" << "ru_RU" << 4;
    QTest::newRow("--data to a missing folder, system's unknown") << german << "typo" << "" << "ja_JP" << 1;
}

void TestStartingLanguage::languageBeforeStart()
{
    QFETCH(QByteArray, inHomeWine);
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QString, system);
    // A fresh temporary folder stands in as the home directory for each row, so that rows share no
    // files and the folder is removed when the row ends.
    QTemporaryDir home;
    // Makes a Wine prefix under the home and its DuzIdUzu9 folder. It then writes the given bytes
    // as that folder's dLangv.dat. An empty array leaves the folder without a language file, which
    // is how the "none stored" rows are built.
    const auto prefixWithLanguage = [&home](const QString &name, const QByteArray &language) {
        const QString prefix = home.filePath(name);
        QVERIFY(WinePrefix::create(prefix).ok());
        QVERIFY(QDir().mkpath(prefix + "/drive_c/DuzIdUzu9"));
        if (language.isEmpty())
            return;
        QFile file(prefix + "/drive_c/DuzIdUzu9/dLangv.dat");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(language) == language.size());
    };
    prefixWithLanguage(".wine", inHomeWine);
    // The "practice" prefix always stores Russian (4). So every row that reaches it, through
    // --data or through the remembered folder, expects 4 whatever ~/.wine holds.
    prefixWithLanguage("practice", storedLanguage(4));
    // The first field is the --data folder and stays an empty QString when the row gives no
    // option. The home path sits in the fourth field.
    const LocationEnvironment environment{option.isEmpty() ? QString() : home.filePath(option), {}, {}, home.path(),
                                          {}, {}};
    // Only rows with a remembered folder get a user configuration. "gone" names a folder that is
    // never made, so the lookup falls back to ~/.wine's German (2).
    if (!remembered.isEmpty())
        QVERIFY(writeUserConfig(environment.configFile(), {home.filePath(remembered), {}}).ok());
    // The listing taken before the call is compared with the one after, so finding the language
    // must neither create nor remove any file or folder under the home.
    const QStringList before = entries(home.path());

    QTEST(orvex::languageBeforeStart(environment, QLocale(system)), "language");
    QCOMPARE(entries(home.path()), before);
}

// The windows and the command line speak by one rule: the chosen language, else the system's when
// the catalogue has it, else English. Finding it writes no language file: that stays the user's choice.
void TestStartingLanguage::firstStartSpeaksTheSystemsLanguage_data()
{
    QTest::addColumn<QByteArray>("stored"); // the language file; empty: none
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("language");
    const QByteArray none;
    QTest::newRow("Czech system") << none << "cs_CZ" << 0;
    QTest::newRow("English system") << none << "en_GB" << 1;
    QTest::newRow("German system") << none << "de_AT" << 2;
    QTest::newRow("Swedish system") << none << "sv_FI" << 3;
    QTest::newRow("Russian system") << none << "ru_RU" << 4;
    QTest::newRow("French system: English") << none << "fr_FR" << 1;
    QTest::newRow("C locale: English") << none << "C" << 1;
    QTest::newRow("chosen Czech on a German system") << storedLanguage(0) << "de_DE" << 0;
    QTest::newRow("chosen Russian on a Czech system") << storedLanguage(4) << "cs_CZ" << 4;
    // Stored values outside 0..4 are ignored in both directions. Here 5 on a Swedish system gives
    // 3, and -1 on a Japanese system gives English (1).
    QTest::newRow("chosen beyond the catalogue: the system's") << storedLanguage(5) << "sv_SE" << 3;
    QTest::newRow("chosen below the catalogue: the system's") << storedLanguage(-1) << "ja_JP" << 1;
}

void TestStartingLanguage::firstStartSpeaksTheSystemsLanguage()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, system);
    // The test environment holds the settings files. put writes the raw bytes at the language
    // setting's path, exactly as storedLanguage produced them.
    test::TestEnvironment env;
    if (!stored.isEmpty())
        env.put(Setting::Language.path, stored);

    QTEST(chosenLanguage(env.settings(), QLocale(system)), "language");
    // chosenLanguage only reads. The language file exists afterwards exactly when the row stored
    // one, and its bytes come back unchanged.
    QCOMPARE(env.files().exists(Setting::Language.path), !stored.isEmpty());
    if (!stored.isEmpty())
        QCOMPARE(env.get(Setting::Language.path), stored);
}

QTEST_GUILESS_MAIN(TestStartingLanguage)
#include "tst_startinglanguage.moc"
