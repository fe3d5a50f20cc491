// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/backup/PracticeRestore.h"
#include "core/text/Catalogue.h"
#include "support/GeneratedPractice.h"

#include <QCryptographicHash>
#include <QVersionNumber>
#include <QtTest>

#include <sys/stat.h>
#include <zip.h>

using namespace orvex;

// Tests that each damaged or unsafe hand-made archive is refused for the expected reason with
// nothing changed, that size limits are inclusive, and that a run marker inside an archive is not
// restored.
class TestRestoreRefusals : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithNothingChanged_data();
    void refusedWithNothingChanged();
    void runMarkerInAnArchiveIsNotRestored();
};

namespace {

// How a test archive departs from a sound backup.
enum class Craft {
    Sound,
    NotAZip,
    Truncated,
    DamagedData,
    NoManifest,
    ManifestNotJson,
    SizeMismatch,
    DigestMismatch,
    UnlistedEntry,
    ListedButAbsent,
    AbsoluteName,
    DriveColonName,
    ClimbingName,
    OutsideTheFolders,
    ForeignRoot,
    SymbolicLink,
    CharacterDevice,
    Fifo,
    NewerFormat,
    // A manifest version of 99.0.0.
    NewerProgram,
    // One micro version above the running program.
    NewerPatch,
    // A manifest version of 0.0.1, which is accepted.
    OlderProgram,
    NoFormat,
    CaseTwins,
    DuplicateName,
    FolderListedAsFile,
    FileListedAsFolder,
    RunMarkerInside,
};

struct Entry
{
    QString name; // a folder ends in "/"
    QByteArray bytes;
    // Unix file type and permission bits; writeArchive stores them in the upper 16 bits of the
    // external attributes, which is how links, devices and fifos are made here.
    zip_uint32_t mode = S_IFREG | 0644;
    // An unlisted entry goes into the archive but is left out of the manifest.
    bool listed = true;
};

// A byte string that is easy to find, so the damaged-data case can locate it in the stored
// archive.
const QByteArray Payload = "PAYLOAD-0123456789-PAYLOAD";

// Two folders and two files under the two roots that manifestOf declares.
QList<Entry> soundEntries()
{
    return {{QStringLiteral("C/DuzIdUzu9/"), {}, S_IFDIR | 0755},
            {QStringLiteral("C/OrvexTherapy/"), {}, S_IFDIR | 0755},
            {QStringLiteral("C/DuzIdUzu9/dLangv.dat"), QByteArray(4, '\1')},
            {QStringLiteral("C/OrvexTherapy/ODBZ5/Nováková Jana.txt"), Payload}};
}

qint64 unpackedSize(const QList<Entry> &entries)
{
    qint64 size = 0;
    for (const Entry &entry : entries)
        size += entry.bytes.size();
    return size;
}

Manifest manifestOf(const QList<Entry> &entries)
{
    Manifest manifest;
    // The running program's version, so a sound archive is not refused as too new.
    manifest.programVersion = QStringLiteral(ORVEX_VERSION);
    manifest.created = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    manifest.roots = {QStringLiteral("C/DuzIdUzu9"), QStringLiteral("C/OrvexTherapy")};
    for (const Entry &entry : entries) {
        if (!entry.listed)
            continue;
        // Folders are listed without their trailing slash, and files with size and SHA-256.
        if (entry.name.endsWith(QLatin1Char('/')))
            manifest.dirs << entry.name.chopped(1);
        else
            manifest.files << Manifest::File{entry.name, entry.bytes.size(),
                                             QCryptographicHash::hash(entry.bytes, QCryptographicHash::Sha256)};
    }
    return manifest;
}

void writeArchive(const QString &path, const QList<Entry> &entries, const std::optional<QByteArray> &manifest)
{
    int code = 0;
    zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(archive);
    auto addFile = [&](const QString &name, const QByteArray &bytes, zip_uint32_t mode) {
        const zip_int64_t index =
            name.endsWith(QLatin1Char('/'))
                ? zip_dir_add(archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8)
                : zip_file_add(archive, name.toUtf8().constData(),
                               zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0),
                               ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        // Stored without compression, so payload and names appear verbatim, which the raw byte
        // changes in craftArchive depend on.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        // ZIP_OPSYS_UNIX makes readers take the upper half of the attributes as a Unix mode.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    };
    for (const Entry &entry : entries)
        addFile(entry.name, entry.bytes, entry.mode);
    // The manifest is added last under its own entry name; nullopt leaves it out.
    if (manifest)
        addFile(Manifest::EntryName, *manifest, S_IFREG | 0644);
    QCOMPARE(zip_close(archive), 0);
}

void rewrite(const QString &path, const std::function<void(QByteArray &)> &change)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    // Emptying the file before writing keeps a shorter result from leaving old bytes at the end.
    file.resize(0);
    file.seek(0);
    file.write(bytes);
}

void craftArchive(const QString &path, Craft craft)
{
    QList<Entry> entries = soundEntries();
    // This first switch changes the entries before the manifest is built, so listed additions are
    // in the manifest and only the name or type makes them unsound.
    switch (craft) {
    case Craft::UnlistedEntry:
        entries << Entry{QStringLiteral("C/DuzIdUzu9/extra.dat"), "x", S_IFREG | 0644, false};
        break;
    case Craft::AbsoluteName: entries << Entry{QStringLiteral("/C/DuzIdUzu9/x.dat"), "x"}; break;
    case Craft::DriveColonName: entries << Entry{QStringLiteral("C:/DuzIdUzu9/x.dat"), "x"}; break;
    case Craft::ClimbingName: entries << Entry{QStringLiteral("C/DuzIdUzu9/../../../x.dat"), "x"}; break;
    case Craft::OutsideTheFolders: entries << Entry{QStringLiteral("C/windows/system.ini"), "x"}; break;
    case Craft::SymbolicLink:
        entries << Entry{QStringLiteral("C/BzzRiIkc2/rkqk"), "/etc/passwd", S_IFLNK | 0777};
        break;
    case Craft::CharacterDevice: entries << Entry{QStringLiteral("C/DuzIdUzu9/null"), {}, S_IFCHR | 0666}; break;
    case Craft::Fifo: entries << Entry{QStringLiteral("C/DuzIdUzu9/pipe"), {}, S_IFIFO | 0666}; break;
    case Craft::RunMarkerInside: entries << Entry{QStringLiteral("C/DuzIdUzu9/RunOrvexScan.dat"), {}}; break;
    // Two names the drives hold as one file.
    case Craft::CaseTwins: entries << Entry{QStringLiteral("C/DuzIdUzu9/DLANGV.DAT"), QByteArray(4, '\2')}; break;
    // Renamed to its twin once written, and unlisted, so that the manifest stays as it was.
    case Craft::DuplicateName:
        entries << Entry{QStringLiteral("C/DuzIdUzu9/dLangX.dat"), QByteArray(4, '\2'), S_IFREG | 0644, false};
        break;
    default: break;
    }
    // Built from the final entries, so any mismatch comes only from the second switch.
    Manifest manifest = manifestOf(entries);
    switch (craft) {
    // The last listed file is the payload file; its size is raised by one.
    case Craft::SizeMismatch: manifest.files.last().size += 1; break;
    case Craft::DigestMismatch:
        manifest.files.last().sha256 = QCryptographicHash::hash("other", QCryptographicHash::Sha256);
        break;
    case Craft::ListedButAbsent:
        // A file listed in the manifest but never added to the archive.
        manifest.files << Manifest::File{QStringLiteral("C/DuzIdUzu9/gone.dat"), 1, QByteArray(32, '\0')};
        break;
    // An extra root outside the program's folders.
    case Craft::ForeignRoot: manifest.roots << QStringLiteral("C/windows"); break;
    case Craft::NewerFormat: manifest.format = Manifest::CurrentFormat + 1; break;
    case Craft::NewerProgram: manifest.programVersion = QStringLiteral("99.0.0"); break;
    case Craft::NewerPatch: {
        const QVersionNumber current = QVersionNumber::fromString(QStringLiteral(ORVEX_VERSION));
        // For example, version 1.4.2 becomes 1.4.3.
        manifest.programVersion = QVersionNumber(current.majorVersion(), current.minorVersion(),
                                                 current.microVersion() + 1)
                                      .toString();
        break;
    }
    case Craft::OlderProgram: manifest.programVersion = QStringLiteral("0.0.1"); break;
    case Craft::NoFormat: manifest.format = 0; break;
    case Craft::FolderListedAsFile:
        // The first folder moves to the file list with size 0.
        manifest.files << Manifest::File{manifest.dirs.takeFirst(), 0, QByteArray(32, '\0')};
        break;
    // The first file's name moves to the folder list.
    case Craft::FileListedAsFolder: manifest.dirs << manifest.files.takeFirst().name; break;
    default: break;
    }
    std::optional<QByteArray> json = manifest.toJson();
    if (craft == Craft::NoManifest)
        json.reset();
    if (craft == Craft::ManifestNotJson)
        json = QByteArray("{\"format\": 1, \"files\": [");
    writeArchive(path, entries, json);

    switch (craft) {
    case Craft::NotAZip:
        // The whole file is replaced by plain text.
        rewrite(path, [](QByteArray &bytes) { bytes = "Dear client, this is a letter, not an archive.\n"; });
        break;
    case Craft::Truncated:
        // Two thirds are kept, for example 900 → 600 bytes.
        rewrite(path, [](QByteArray &bytes) { bytes.truncate(bytes.size() * 2 / 3); });
        break;
    case Craft::DamagedData:
        // Three bytes into the stored payload, so only file data changes, not its headers or the
        // manifest.
        rewrite(path, [](QByteArray &bytes) { bytes[bytes.indexOf(Payload) + 3] = '#'; });
        break;
    case Craft::DuplicateName:
        // Both names have ten bytes, so offsets stay valid while the local header and the central
        // directory both take the twin's name.
        rewrite(path, [](QByteArray &bytes) { bytes.replace("dLangX.dat", "dLangv.dat"); });
        break;
    default:
        break;
    }
}

} // namespace

void TestRestoreRefusals::refusedWithNothingChanged_data()
{
    QTest::addColumn<int>("craft");
    // A limit set below the archive's unpacked size refuses the archive as too large.
    QTest::addColumn<qint64>("limit"); // the most a restore unpacks
    QTest::addColumn<int>("problem");  // 0: accepted

    // 30 bytes for the sound entries.
    const qint64 size = unpackedSize(soundEntries());
    // The library's own maximum, so size does not affect these rows.
    const qint64 noLimit = ArchiveCheck::MaxUnpackedBytes;
    // Rows built this way expect a refusal for the given reason.
    const auto row = [&](const char *name, Craft craft, Problem problem, qint64 limit) {
        QTest::newRow(name) << int(craft) << limit << int(problem);
    };
    QTest::newRow("sound") << int(Craft::Sound) << noLimit << 0;
    row("not a zip archive", Craft::NotAZip, Problem::ArchiveUnreadable, noLimit);
    row("truncated", Craft::Truncated, Problem::ArchiveUnreadable, noLimit);
    row("damaged data", Craft::DamagedData, Problem::ArchiveUnreadable, noLimit);
    row("no manifest", Craft::NoManifest, Problem::ManifestMissing, noLimit);
    row("manifest no JSON", Craft::ManifestNotJson, Problem::ManifestMissing, noLimit);
    row("size differs", Craft::SizeMismatch, Problem::ManifestMismatch, noLimit);
    row("digest differs", Craft::DigestMismatch, Problem::ManifestMismatch, noLimit);
    row("entry not listed", Craft::UnlistedEntry, Problem::ManifestMismatch, noLimit);
    row("listed file absent", Craft::ListedButAbsent, Problem::ManifestMismatch, noLimit);
    row("absolute name", Craft::AbsoluteName, Problem::EntryUnsafeName, noLimit);
    row("drive colon", Craft::DriveColonName, Problem::EntryUnsafeName, noLimit);
    row("climbs with ..", Craft::ClimbingName, Problem::EntryUnsafeName, noLimit);
    row("outside the folders", Craft::OutsideTheFolders, Problem::EntryUnsafeName, noLimit);
    row("replaces a foreign folder", Craft::ForeignRoot, Problem::EntryUnsafeName, noLimit);
    row("symbolic link", Craft::SymbolicLink, Problem::EntryNotPlainFile, noLimit);
    row("character device", Craft::CharacterDevice, Problem::EntryNotPlainFile, noLimit);
    row("fifo", Craft::Fifo, Problem::EntryNotPlainFile, noLimit);
    row("newer archive format", Craft::NewerFormat, Problem::BackupTooNew, noLimit);
    row("newer program", Craft::NewerProgram, Problem::BackupTooNew, noLimit);
    row("a patch newer", Craft::NewerPatch, Problem::BackupTooNew, noLimit);
    // A backup from an older program is accepted.
    QTest::newRow("older program") << int(Craft::OlderProgram) << noLimit << 0;
    row("no format", Craft::NoFormat, Problem::ManifestMissing, noLimit);
    row("names differing only in case", Craft::CaseTwins, Problem::ManifestMismatch, noLimit);
    // The archive library itself finds the archive inconsistent.
    row("the same name twice", Craft::DuplicateName, Problem::ArchiveUnreadable, noLimit);
    row("folder listed as a file", Craft::FolderListedAsFile, Problem::ManifestMismatch, noLimit);
    row("file listed as a folder", Craft::FileListedAsFolder, Problem::ManifestMismatch, noLimit);
    // The limit is inclusive: 31 and 30 accept the 30 bytes, and 29 refuses them.
    QTest::newRow("one byte below the limit") << int(Craft::Sound) << size + 1 << 0;
    QTest::newRow("exactly the limit") << int(Craft::Sound) << size << 0;
    row("one byte over the limit", Craft::Sound, Problem::ArchiveTooLarge, size - 1);
}

void TestRestoreRefusals::refusedWithNothingChanged()
{
    QFETCH(int, craft);
    QFETCH(qint64, limit);
    QFETCH(int, problem);

    test::TestEnvironment env;
    test::generatePractice(env, 1, 3);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("crafted.zip"));
    craftArchive(archive, Craft(craft));
    const auto before = test::snapshot(env, QStringLiteral("C:\\"));

    // The limit replaces the maximum that restore normally allows.
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive, limit);
    if (problem == 0) {
        QVERIFY2(plan,
                 qPrintable(plan ? QString() : QString::number(int(plan.error().what)) + ' ' + plan.error().path));
        // Discarding the accepted plan keeps the drive snapshot equal to the one taken before
        // prepare.
        QVERIFY(PracticeRestore::discard(env.files(), *plan).ok());
    } else {
        QVERIFY(!plan);
        QCOMPARE(int(plan.error().what), problem);
        // Every refusal says why, in every language.
        for (int language = 0; language < Catalogue::LanguageCount; ++language)
            QVERIFY(Catalogue::instance().text(problem, language) != Catalogue::missingText());
    }
    // Refused or accepted then discarded, the drive is unchanged.
    QCOMPARE(test::snapshot(env, QStringLiteral("C:\\")), before);
}

// An archive that holds a run marker (one made by hand, or by a version that kept it) is restored
// without it: it would make the next start ask whether the program is already running.
void TestRestoreRefusals::runMarkerInAnArchiveIsNotRestored()
{
    test::TestEnvironment env;
    test::generatePractice(env, 1, 1);
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("marked.zip"));
    craftArchive(archive, Craft::RunMarkerInside);
    const Expected<RestorePlan> plan = PracticeRestore::prepare(env.files(), env.clock, archive);
    QVERIFY(plan);
    QVERIFY(PracticeRestore::commit(env.files(), *plan).ok());
    // The other entries are restored as usual; this file has its sound bytes.
    QCOMPARE(env.get(QStringLiteral("C:\\DuzIdUzu9\\dLangv.dat")), QByteArray(4, '\1'));
    // The marker was left out, although it was inside the archive.
    QVERIFY(!env.files().exists(Setting::RunMarker.path));
}

QTEST_GUILESS_MAIN(TestRestoreRefusals)
#include "tst_restorerefusals.moc"
