// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/DataLocation.h"
#include "core/files/DriveMap.h"
#include "core/files/FileStore.h"
#include "core/files/PrivateModes.h"
#include "core/files/SettingFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace orvex;

// Checks against real temporary folders on a POSIX system that new folders and files get
// PrivateModes::FolderMode and FileMode under any umask, that a replaced file keeps the mode it
// had, that folders already present keep theirs, and that makePrivate drops the group and other
// bits without reaching through links.
class TestPrivateModes : public QObject
{
    Q_OBJECT

private slots:
    void newLocationIsPrivateWhateverTheUmask_data();
    void newLocationIsPrivateWhateverTheUmask();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void existingFoldersAreLeftAlone();
    void makePrivateTakesOnlyTheOthersPermissions();
};

namespace {

// Uses lstat, so a symlink reports its own mode and not its target's. Masks with 07777 to keep the
// permission, setuid, setgid and sticky bits. Returns 07777 when lstat fails, so the failure shows
// up in a comparison or report.
mode_t modeOf(const QString &native)
{
    struct stat status;
    return ::lstat(QFile::encodeName(native).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(07777);
}

// QCOMPARE inside this void helper records a failed chmod but only returns from the helper, so the
// calling test goes on with the file's earlier mode.
void setMode(const QString &native, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(native).constData(), mode), 0);
}

// Sets the umask for as long as it lives.
struct Umask
{
    // umask returns the mask it replaces, and the destructor puts that back, so one data row's
    // umask does not carry into the next row or test.
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
    mode_t previous;
};

// Every real folder and file below the native path (the path itself too) whose mode is not the
// private one, with the mode it has.
QStringList notPrivate(const QString &native)
{
    QStringList found;
    // Hidden and system entries are included so dot files are checked too. The root path is added
    // first because the iterator lists only what is below it.
    QDirIterator it(native, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{native};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Links are skipped, so only real folders and files in the tree are held to the private
        // modes.
        if (info.isSymLink())
            continue;
        const mode_t wanted = info.isDir() ? PrivateModes::FolderMode : PrivateModes::FileMode;
        // Each offender becomes its path and its octal mode, for instance a folder left to umask
        // 022 reads as "<path> 755", so the failing QCOMPARE shows what was wrong.
        if (modeOf(path) != wanted)
            found << QStringLiteral("%1 %2").arg(path).arg(modeOf(path), 0, 8);
    }
    return found;
}

} // namespace

// The program's own prefix, a new empty folder a folder dialog made with the umask's permissions,
// and what the program then writes into them: all private, whatever the umask.
void TestPrivateModes::newLocationIsPrivateWhateverTheUmask_data()
{
    // With umask 022 a plain mkdir gives 0755 and with 002 it gives 0775, so each row fails if the
    // program leaves modes to the umask.
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("ownPrefix"); // else a new empty folder named with --data
    QTest::newRow("own prefix, umask 022") << 0022 << true;
    QTest::newRow("own prefix, umask 002") << 0002 << true;
    QTest::newRow("own prefix, umask 000") << 0000 << true;
    QTest::newRow("new empty folder, umask 022") << 0022 << false;
    QTest::newRow("new empty folder, umask 002") << 0002 << false;
}

void TestPrivateModes::newLocationIsPrivateWhateverTheUmask()
{
    QFETCH(int, mask);
    QFETCH(bool, ownPrefix);
    const QTemporaryDir home;
    const Umask permissive{mode_t(mask)};
    const QString chosen = home.filePath(QStringLiteral("Praxe"));
    if (!ownPrefix)
        QVERIFY(QDir().mkdir(chosen)); // as a folder dialog makes it
    // With ownPrefix the first field stays empty and only the temporary home is given, so
    // startingRoot uses the program's own location, which is checked through programData() below.
    LocationEnvironment environment{ownPrefix ? QString() : chosen, {}, {}, home.path(), {}, {}};
    const Expected<StartingRoot> start = startingRoot(environment, {});
    QVERIFY(start);
    FileStore files{DriveMap(start->driveRoot)};
    // A folder and two setting files written by two different calls are all created while the
    // umask is in force.
    QVERIFY(files.makePath(Dirs::ClientData).ok());
    QVERIFY(files.replaceLines(Setting::RegisterDir.path, {QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\")}).ok());
    QVERIFY(files.replaceAll({{Setting::LastBackup.path, "2026-12-12\r\n"}}).ok());

    const QString place = ownPrefix ? environment.programData() : chosen;
    QCOMPARE(notPrivate(place), QStringList());
}

void TestPrivateModes::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inGroup"); // replaced with others in a group, else alone
    QTest::newRow("shared on purpose") << 0644 << false;
    QTest::newRow("shared on purpose, in a group") << 0644 << true;
    QTest::newRow("group-writable") << 0664 << false;
    QTest::newRow("private") << 0600 << true;
    QTest::newRow("executable") << 0750 << false;
}

void TestPrivateModes::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, inGroup);
    const QTemporaryDir root;
    const Umask permissive{0022};
    FileStore files{DriveMap(root.path())};
    const QString path = Setting::LastBackup.path;
    QVERIFY(files.makePath(Dirs::Data).ok());
    QVERIFY(files.replace(path, "old").ok());
    QCOMPARE(modeOf(files.nativePath(path)), PrivateModes::FileMode); // new: private
    setMode(files.nativePath(path), mode_t(mode));

    // In a group the second file sits in the same folder, so replaceAll writes the file, not
    // replace.
    const Outcome replaced = inGroup ? files.replaceAll({{path, "new"}, {Dirs::Data + QStringLiteral("\\other"), "x"}})
                                     : files.replace(path, "new");
    QVERIFY(replaced.ok());
    QCOMPARE(*files.read(path), QByteArray("new"));
    // A replace writes the new bytes to a new file and renames it over the old name, so the row's
    // mode, such as 0750 with its execute bit, must be carried across and not reset to FileMode.
    QCOMPARE(modeOf(files.nativePath(path)), mode_t(mode));
}

// Folders that are there already, such as an export or register folder the user made, keep their modes.
void TestPrivateModes::existingFoldersAreLeftAlone()
{
    const QTemporaryDir root;
    const Umask permissive{0022};
    FileStore files{DriveMap(root.path())};
    const QString exports = QStringLiteral("C:\\Export");
    QVERIFY(files.makePath(exports).ok());
    // The folder is set to 0755 after it is made, so it is a shared folder that is already there
    // when the next makePath runs.
    setMode(files.nativePath(exports), 0755);
    QVERIFY(files.makePath(exports + QStringLiteral("\\Novak")).ok());
    QVERIFY(files.replace(exports + QStringLiteral("\\Novak\\program.txt"), "x").ok());
    QCOMPARE(modeOf(files.nativePath(exports)), mode_t(0755));
    QCOMPARE(modeOf(files.nativePath(exports + QStringLiteral("\\Novak"))), PrivateModes::FolderMode);
    QCOMPARE(modeOf(files.nativePath(exports + QStringLiteral("\\Novak\\program.txt"))), PrivateModes::FileMode);
}

void TestPrivateModes::makePrivateTakesOnlyTheOthersPermissions()
{
    const QTemporaryDir home;
    const QString place = home.filePath(QStringLiteral("wine"));
    const QString outside = home.filePath(QStringLiteral("outside"));
    // The tree has a data file, a program file and a dosdevices folder whose z: link leads outside
    // the place, and each is given a mode open to others before makePrivate runs.
    for (const QString &dir : {place + QStringLiteral("/drive_c/DuzIdUzu9"), place + QStringLiteral("/dosdevices"), outside})
        QVERIFY(QDir().mkpath(dir));
    const QString data = place + QStringLiteral("/drive_c/DuzIdUzu9/dLangv.dat");
    const QString program = place + QStringLiteral("/drive_c/setup.exe");
    for (const QString &file : {data, program, outside + QStringLiteral("/mine.txt")}) {
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(outside, place + QStringLiteral("/dosdevices/z:")));
    for (const QString &dir : {place, place + QStringLiteral("/drive_c"), outside})
        setMode(dir, 0755);
    setMode(data, 0644);
    setMode(program, 0775);
    setMode(outside + QStringLiteral("/mine.txt"), 0644);
    QVERIFY(PrivateModes::openToOthers(place));

    QVERIFY(PrivateModes::makePrivate(place).ok());
    QVERIFY(!PrivateModes::openToOthers(place));
    // The owner's bits stay and the group and other bits go: 0755 becomes 0700, 0644 becomes 0600
    // and 0775 becomes 0700.
    QCOMPARE(modeOf(place), mode_t(0700));
    QCOMPARE(modeOf(data), mode_t(0600));
    QCOMPARE(modeOf(program), mode_t(0700)); // still the owner's to run
    // What a link leads to is not the place's.
    QCOMPARE(modeOf(outside), mode_t(0755));
    QCOMPARE(modeOf(outside + QStringLiteral("/mine.txt")), mode_t(0644));
}

QTEST_GUILESS_MAIN(TestPrivateModes)
#include "tst_privatemodes.moc"
