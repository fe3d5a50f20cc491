// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"
#include "core/settings/SettingsChecks.h"
#include "core/settings/SettingsValues.h"

#include <QDir>
#include <QtTest>

using namespace orvex;
using namespace orvex::test;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void readsDefaultsFromEmptyDataDirectory();
    void readsStoredValues();
    void neutralValuesDeleteTheirFiles();
    void writesNumbersAndOptions();
    void comPort_data();
    void comPort();
    void normaliseDirectory_data();
    void normaliseDirectory();
    void directoryToStore_data();
    void directoryToStore();
    void exportDirectoryAndSubdirectories();
    void firmwareNeedsConfirmationOnlyWhenSwitchedOn();
};

// A data directory with no setting files must give the built-in defaults and show no dialog.
void TestSettingsStore::readsDefaultsFromEmptyDataDirectory()
{
    DataDirectory env;
    const SettingsValues v = SettingsStore::read(env.settings());
    QCOMPARE(v.fontSize, 8);
    QCOMPARE(v.limit, 80);
    QCOMPARE(v.defaultMinutes, 5);
    QCOMPARE(v.plusMinutes, 0);
    QVERIFY(!v.sensitivity);
    // This value comes from the MethodHidden flag file, so the option is on when that file is
    // absent.
    QVERIFY(v.methodVisible); // checked while its file is absent
    QVERIFY(v.comPort.isEmpty());
    QVERIFY(v.exportDir.isEmpty());
    QVERIFY(v.registerDir.isEmpty()); // the default register is not shown as typed
    QVERIFY(env.dialogs.infos.isEmpty());
}

void TestSettingsStore::readsStoredValues()
{
    DataDirectory env;
    // Limit and Sensitivity are single bytes holding the number itself, so byte 65 reads as 65 and
    // byte 70 as sensitivity 70.
    env.put(Setting::Limit.path, QByteArray(1, char(65)));
    env.put(Setting::Sensitivity.path, QByteArray(1, char(70)));
    env.put(Setting::Language.path, QByteArray("\x02\0\0\0", 4));
    env.putLines(Setting::ComPort.path, {QStringLiteral("7")});
    // Only the first line of the export-directory file is read; any later lines are ignored.
    env.putLines(Setting::ExportDir.path, {QStringLiteral("C:\\Export\\"), QStringLiteral("ignored")});
    // Flag settings are on when their file exists, whatever it holds. ExportDrellix has no file
    // here, so it reads as off.
    env.putFlag(Setting::MethodHidden.path);
    env.putFlag(Setting::Electrodes.path);
    env.putFlag(Setting::ExportZentar.path);
    const SettingsValues v = SettingsStore::read(env.settings());
    QCOMPARE(v.limit, 65);
    QCOMPARE(v.sensitivity, std::optional<int>(70));
    QCOMPARE(v.language, 2);
    QCOMPARE(v.comPort, QStringLiteral("7"));
    QCOMPARE(v.exportDir, QStringLiteral("C:\\Export\\"));
    QVERIFY(!v.methodVisible);
    QVERIFY(v.electrodes);
    QVERIFY(v.exportZentar);
    QVERIFY(!v.exportDrellix);
}

// writeNumbers deletes the file of each setting whose value is neutral (5, 0 and 0 minutes, no COM
// port) instead of writing it. Font scale, limit and batch layout are still written as single
// bytes, even at their defaults.
void TestSettingsStore::neutralValuesDeleteTheirFiles()
{
    DataDirectory env;
    for (const SettingFile *file : {&Setting::DefaultMinutes, &Setting::PlusMinutes, &Setting::ExportMinutes})
        env.put(file->path, QByteArray(1, char(3)));
    env.putLines(Setting::ComPort.path, {QStringLiteral("4")});
    // A default-constructed SettingsValues holds the neutral values, so every one of the four
    // files above must disappear.
    SettingsValues v; // 5, 0 and 0 minutes; no COM port
    QVERIFY(SettingsStore::writeNumbers(env.settings(), v));
    for (const SettingFile *file : {&Setting::DefaultMinutes, &Setting::PlusMinutes, &Setting::ExportMinutes,
                                    &Setting::ComPort})
        QVERIFY2(!env.files().exists(file->path), qPrintable(file->path));
    QCOMPARE(env.get(Setting::FontScale.path), QByteArray(1, char(8)));
    QCOMPARE(env.get(Setting::Limit.path), QByteArray(1, char(80)));
    QCOMPARE(env.get(Setting::BatchLayout.path), QByteArray(1, char(0)));
}

// Writes non-default numbers and options, then reads them back. It also checks how each is laid
// out on disk.
void TestSettingsStore::writesNumbersAndOptions()
{
    DataDirectory env;
    Settings &settings = env.settings();
    SettingsValues v;
    v.fontSize = 12;
    v.limit = 65;
    v.batchLayout = 2;
    v.defaultMinutes = 0;
    v.plusMinutes = 4;
    v.exportMinutes = 10;
    v.comPort = QStringLiteral("12");
    v.sensitivity = 33;
    v.methodVisible = false;
    v.electrodes = true;
    v.exportDrellix = true;
    v.smallerWindows = true;
    QVERIFY(SettingsStore::writeNumbers(settings, v));
    QVERIFY(SettingsStore::writeOptions(settings, v));

    const SettingsValues back = SettingsStore::read(settings);
    QCOMPARE(back.fontSize, 12);
    QCOMPARE(back.limit, 65);
    QCOMPARE(back.batchLayout, 2);
    QCOMPARE(back.defaultMinutes, 0);
    QCOMPARE(back.plusMinutes, 4);
    QCOMPARE(back.exportMinutes, 10);
    QCOMPARE(back.sensitivity, std::optional<int>(33));
    // The COM port is stored as text with CRLF, not as a byte.
    QCOMPARE(env.get(Setting::ComPort.path), QByteArray("12\r\n"));
    QVERIFY(env.files().exists(Setting::MethodHidden.path));
    // Switched-on options are written as empty files.
    QCOMPARE(env.get(Setting::Electrodes.path), QByteArray()); // an empty flag file
    QVERIFY(back.electrodes && back.exportDrellix && back.smallerWindows);
    QVERIFY(!back.exportZentar && !back.darkColor && !back.openLast);

    // Switching options off again must delete their flag files. This includes MethodHidden once
    // the method is visible again.
    v.electrodes = false;
    v.methodVisible = true;
    QVERIFY(SettingsStore::writeOptions(settings, v));
    QVERIFY(!env.files().exists(Setting::Electrodes.path));
    QVERIFY(!env.files().exists(Setting::MethodHidden.path));
}

// Valid COM ports are one or two ASCII digits with no leading zero: 1 to 99. Non-ASCII digits and
// the empty string are refused.
void TestSettingsStore::comPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("7") << QStringLiteral("7") << true;
    QTest::newRow("12") << QStringLiteral("12") << true;
    QTest::newRow("99") << QStringLiteral("99") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("05") << QStringLiteral("05") << false;
    QTest::newRow("123") << QStringLiteral("123") << false;
    QTest::newRow("A1") << QStringLiteral("A1") << false;
    QTest::newRow("1A") << QStringLiteral("1A") << false;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSettingsStore::comPort()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(SettingsChecks::isComPort(text), valid);
}

// Normalising does several things. It trims only trailing blanks, turns forward slashes into back
// slashes, and collapses doubled separators except the two at the start of a network share. It
// then ends the path with one back slash.
void TestSettingsStore::normaliseDirectory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("trailing blanks") << QStringLiteral("C:\\Export   ") << QStringLiteral("C:\\Export\\");
    QTest::newRow("complete") << QStringLiteral("C:\\Export\\") << QStringLiteral("C:\\Export\\");
    QTest::newRow("leading blank kept") << QStringLiteral(" C:\\Export") << QStringLiteral(" C:\\Export\\");
    // All blanks keep the first character. "   " trims to " ", which then gains the separator and
    // becomes " \".
    QTest::newRow("first character stays") << QStringLiteral("   ") << QStringLiteral(" \\");
    // Empty stays empty, without a separator being added.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("forward slashes") << QStringLiteral("D:/Export") << QStringLiteral("D:\\Export\\");
    QTest::newRow("forward slash at the end") << QStringLiteral("D:/Export/") << QStringLiteral("D:\\Export\\");
    QTest::newRow("mixed slashes") << QStringLiteral("D:\\Export/Sub\\") << QStringLiteral("D:\\Export\\Sub\\");
    QTest::newRow("doubled separators") << QStringLiteral("D:\\\\Export//Sub\\\\")
                                        << QStringLiteral("D:\\Export\\Sub\\");
    QTest::newRow("network share keeps its start")
        << QStringLiteral("//server/share") << QStringLiteral("\\\\server\\share\\");
}

void TestSettingsStore::normaliseDirectory()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(SettingsChecks::normaliseDirectory(typed), stored);
}

// The problem column is an int, so that 0 can mean accepted. Otherwise it holds the Problem code
// the refusal must carry.
void TestSettingsStore::directoryToStore_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // when accepted
    QTest::addColumn<int>("problem");    // 0: accepted
    constexpr int Accepted = 0;
    // Problem is stored as an int so that it fits the column.
    const auto refused = [](Problem problem) { return int(problem); };
    const QString exportDir = QStringLiteral("C:\\Export\\");
    QTest::newRow("back slashes") << QStringLiteral("C:\\Export") << exportDir << Accepted;
    QTest::newRow("back slash at the end") << QStringLiteral("C:\\Export\\") << exportDir << Accepted;
    QTest::newRow("forward slashes") << QStringLiteral("C:/Export") << exportDir << Accepted;
    QTest::newRow("forward slash at the end") << QStringLiteral("C:/Export/") << exportDir << Accepted;
    QTest::newRow("trailing blanks") << QStringLiteral("C:/Export/  ") << exportDir << Accepted;
    QTest::newRow("case as on Windows") << QStringLiteral("c:/EXPORT") << QStringLiteral("c:\\EXPORT\\") << Accepted;
    QTest::newRow("sub-directory") << QStringLiteral("C:/Export//Sub") << QStringLiteral("C:\\Export\\Sub\\")
                                   << Accepted;
    QTest::newRow("drive root") << QStringLiteral("C:/") << QStringLiteral("C:\\") << Accepted;
    // An empty entry is accepted and stored as empty, not refused as missing.
    QTest::newRow("empty: no directory of one's own") << QString() << QString() << Accepted;
    QTest::newRow("missing") << QStringLiteral("C:/Missing") << QString() << refused(Problem::DirectoryMissing);
    QTest::newRow("a file") << QStringLiteral("C:\\File.txt") << QString() << refused(Problem::DirectoryIsFile);
    QTest::newRow("relative") << QStringLiteral("Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("relative to a drive") << QStringLiteral("C:Export") << QString()
                                         << refused(Problem::DirectoryNotFull);
    QTest::newRow("leading blank") << QStringLiteral(" C:\\Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("blanks only") << QStringLiteral("   ") << QString() << refused(Problem::DirectoryNotFull);
    // QDir::tempPath() is expected to be refused as not full, whether or not it exists.
    QTest::newRow("existing native path") << QDir::tempPath() << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("network share") << QStringLiteral("\\\\server\\share") << QString()
                                   << refused(Problem::DirectoryNotFull);
    // The characters | and a colon anywhere but after the drive letter are refused as forbidden.
    QTest::newRow("character Windows forbids") << QStringLiteral("C:\\Ex|port") << QString()
                                               << refused(Problem::DirectoryForbiddenCharacter);
    QTest::newRow("second colon") << QStringLiteral("C:\\Export:1") << QString()
                                  << refused(Problem::DirectoryForbiddenCharacter);
    // The edges of the drive letters, and of the characters below the blank that Windows forbids.
    QTest::newRow("drive alone") << QStringLiteral("C:") << QStringLiteral("C:\\") << Accepted;
    // The rows around A–Z and a–z probe each boundary. Characters just outside the letter ranges
    // make the path not full. Letters inside the ranges pass the form check and fail only because
    // the directory does not exist.
    QTest::newRow("drive before A") << QStringLiteral("@:\\Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("drive A") << QStringLiteral("A:\\Export") << QString() << refused(Problem::DirectoryMissing);
    QTest::newRow("drive Z") << QStringLiteral("Z:\\Export") << QString() << refused(Problem::DirectoryMissing);
    QTest::newRow("drive after Z") << QStringLiteral("[:\\Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("drive before a") << QStringLiteral("`:\\Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("drive a") << QStringLiteral("a:\\Export") << QString() << refused(Problem::DirectoryMissing);
    QTest::newRow("drive z") << QStringLiteral("z:\\Export") << QString() << refused(Problem::DirectoryMissing);
    QTest::newRow("drive after z") << QStringLiteral("{:\\Export") << QString() << refused(Problem::DirectoryNotFull);
    QTest::newRow("letter beyond ASCII") << QStringLiteral("Č:\\Export") << QString()
                                         << refused(Problem::DirectoryNotFull);
    QTest::newRow("last control character") << QStringLiteral("C:\\Ex\x1fport") << QString()
                                            << refused(Problem::DirectoryForbiddenCharacter);
    QTest::newRow("blank inside") << QStringLiteral("C:\\Ex port") << QString() << refused(Problem::DirectoryMissing);
}

void TestSettingsStore::directoryToStore()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, problem);
    DataDirectory env;
    // The fake file system holds C:\Export, C:\Export\Sub and a file C:\File.txt. These decide the
    // missing, existing and is-a-file cases.
    QVERIFY(env.files().makeDir(QStringLiteral("C:\\Export")).ok());
    QVERIFY(env.files().makeDir(QStringLiteral("C:\\Export\\Sub")).ok());
    env.putFlag(QStringLiteral("C:\\File.txt"));
    const Expected<QString> result = SettingsChecks::directoryToStore(env.files(), typed);
    if (problem == 0) {
        // On failure, the message shows the path the error names.
        QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result.error().path));
        QCOMPARE(*result, stored);
        return;
    }
    QVERIFY(!result.ok());
    QCOMPARE(int(result.error().what), problem);
    // A refused path is reported trimmed. For " C:\Export" the message names "C:\Export".
    QCOMPARE(result.error().path, typed.trimmed()); // the message names what the user typed
}

// The export directory is written as one CRLF line, and the subdirectory choice as a flag file
// beside it.
void TestSettingsStore::exportDirectoryAndSubdirectories()
{
    DataDirectory env;
    Settings &settings = env.settings();
    QVERIFY(SettingsStore::writeExportDirectory(settings, QStringLiteral("C:\\Export\\"), true));
    QCOMPARE(env.get(Setting::ExportDir.path), QByteArray("C:\\Export\\\r\n"));
    QVERIFY(env.files().exists(Setting::ExportSubdirs.path));
    QVERIFY(SettingsStore::writeExportDirectory(settings, QStringLiteral("C:\\Export\\"), false));
    QVERIFY(!env.files().exists(Setting::ExportSubdirs.path));
    // An empty directory removes both files, even when subdirectories were asked for.
    QVERIFY(SettingsStore::writeExportDirectory(settings, QString(), true));
    QVERIFY(!env.files().exists(Setting::ExportDir.path));
    QVERIFY(!env.files().exists(Setting::ExportSubdirs.path));
}

// Confirmation is needed only when the option is on in the values but its flag file is not yet
// stored. Once the file exists, the same values need none.
void TestSettingsStore::firmwareNeedsConfirmationOnlyWhenSwitchedOn()
{
    DataDirectory env;
    Settings &settings = env.settings();
    SettingsValues v;
    QVERIFY(!SettingsStore::needsFirmwareConfirmation(settings, v));
    v.newFirmware = true;
    QVERIFY(SettingsStore::needsFirmwareConfirmation(settings, v));
    env.putFlag(Setting::NewFirmware.path);
    QVERIFY(!SettingsStore::needsFirmwareConfirmation(settings, v));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
