// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeRestore.h"

#include "ArchivePlace.h"
#include "BackupReminder.h"
#include "Passphrase.h"
#include "PracticeFolders.h"
#include "Sha256.h"
#include "ZipHandle.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/platform/Clock.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace orvex::PracticeRestore {

namespace {

// The staged copy of a folder is the live path plus this suffix; prepare() clears any staged
// folder left from before.
const QString StagedSuffix = QStringLiteral("-restoring");
// The replaced data is kept under the live path, this infix and a time stamp.
const QString KeptInfix = QStringLiteral("-before-restore-");
// One reusable buffer of 1 MiB, so memory stays bounded whatever the entry's size.
constexpr qint64 ChunkBytes = 1 << 20; // unpacked a piece at a time

// A name beside the folder that nothing uses yet.
QString freeName(const FileStore &files, const QString &base)
{
    // Tries the base name first, then base-2, base-3 and so on, until no file or folder by that
    // name exists.
    QString name = base;
    for (int n = 2; files.exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QList<FolderSwitch> plannedFolders(const FileStore &files, const Clock &clock, const QStringList &roots)
{
    // The stamp is exact only to the second; freeName keeps two restores made within the same
    // second apart.
    const QString stamp = clock.now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QList<FolderSwitch> folders;
    for (const QString &root : roots) {
        const QString live = PracticeFolders::programPath(root);
        // One switch per root, in the order of the roots; stagedPath pairs them by index.
        folders << FolderSwitch{live, live + StagedSuffix, freeName(files, live + KeptInfix + stamp)};
    }
    return folders;
}

// The program path an entry unpacks to: below the staged folder of its root.
QString stagedPath(const QString &entry, const QStringList &roots, const QList<FolderSwitch> &folders)
{
    // The first root that contains the entry decides; an entry outside every root gives an empty
    // path.
    for (qsizetype i = 0; i < roots.size(); ++i) {
        if (PracticeFolders::isWithin(entry, roots.at(i))) {
            QString rest = entry.mid(roots.at(i).size());
            if (rest.endsWith(QLatin1Char('/')))
                rest.chop(1);
            // For example, the entry "C/Data/a/b.dat" under the root "C/Data" leaves "/a/b.dat",
            // which becomes the staged folder plus "\a\b.dat".
            return folders.at(i).staged + rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
        }
    }
    return {};
}

QString parentOf(const QString &programPath)
{
    // "C:\Data-restoring\a\b.dat" gives "C:\Data-restoring\a".
    return programPath.left(programPath.lastIndexOf(QLatin1Char('\\')));
}

Outcome unpackFile(FileStore &files, zip_t *archive, const ArchiveCheck::Entry &entry, const QString &target,
                   const QString &archivePath)
{
    // The entry is opened by its index; for an encrypted archive, the default password set in
    // openChecked decrypts it.
    ZipFileHandle file(zip_fopen_index(archive, entry.index, 0));
    if (!file)
        return Error{Problem::ArchiveUnreadable, archivePath, zipErrorText(zip_get_error(archive))};
    Sha256 hash;
    qint64 done = 0;
    std::optional<Error> damaged;
    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    // replaceFrom calls back for each chunk; the callback points the chunk at the buffer and
    // returns the count of bytes read, or an error.
    const Outcome written = files.replaceFrom(target, [&](char **chunk) -> Expected<qint64> {
        // One byte more than the manifest allows tells a longer entry.
        const qint64 wanted = qMin<qint64>(buffer.size(), entry.size - done + 1);
        *chunk = buffer.data();
        // Asking for one byte past the manifest's size exposes a longer entry: with size 10 and 10
        // bytes done, wanted is 1, and any byte that arrives is too many.
        const zip_int64_t got = zip_fread(file.get(), buffer.data(), zip_uint64_t(wanted));
        if (got < 0) // a checksum that fails, or data that ends early
            damaged = Error{Problem::ArchiveUnreadable, archivePath, zipErrorText(zip_file_get_error(file.get()))};
        else if (done + got > entry.size)
            damaged = Error{Problem::ManifestMismatch, entry.name, QString()};
        // The fault is also kept in damaged, so that it is returned in place of whatever error
        // replaceFrom reports for the failed chunk.
        if (damaged)
            return *damaged;
        hash.add(QByteArrayView(buffer.constData(), got));
        done += got;
        return qint64(got);
    });
    if (damaged)
        return *damaged;
    if (!written.ok())
        return written;
    // The total count, the digest and the size of the written file must all equal the manifest's
    // figures.
    if (done != entry.size || hash.finish() != entry.sha256 || files.size(target) != entry.size)
        return Error{Problem::ManifestMismatch, entry.name, QStringLiteral("SHA-256")};
    return Outcome::success();
}

Outcome unpack(FileStore &files, zip_t *archive, const ArchiveCheck::Checked &checked,
               const QList<FolderSwitch> &folders, const QString &archivePath)
{
    const QStringList &roots = checked.manifest.roots;
    // The folders already made, so each one is made only once, although every file's parent passes
    // through here.
    QSet<QString> made;
    const auto makePath = [&](const QString &dir) -> Outcome {
        if (made.contains(dir))
            return Outcome::success();
        made.insert(dir);
        return files.makePath(dir);
    };
    // Every staged root folder is made, even one for which the archive holds no entries.
    for (const FolderSwitch &folder : folders) {
        if (const Outcome outcome = makePath(folder.staged); !outcome.ok())
            return outcome;
    }
    // Directory entries are recreated, so empty folders come back too.
    for (const ArchiveCheck::Entry &dir : checked.dirs) {
        if (const Outcome outcome = makePath(stagedPath(dir.name, roots, folders)); !outcome.ok())
            return outcome;
    }
    for (const ArchiveCheck::Entry &entry : checked.files) {
        // The backup's run marker is skipped; keepRunState later supplies the running program's
        // own marker.
        if (PracticeFolders::isPerRunState(PracticeFolders::programPath(entry.name)))
            continue;
        const QString target = stagedPath(entry.name, roots, folders);
        // The parent is made for each file as well, so a file whose directory has no entry of its
        // own still lands.
        if (const Outcome outcome = makePath(parentOf(target)); !outcome.ok())
            return outcome;
        if (const Outcome outcome = unpackFile(files, archive, entry, target, archivePath); !outcome.ok())
            return outcome;
    }
    return Outcome::success();
}

// The running program's own state goes with it into the restored data, whatever the backup held.
Outcome keepRunState(FileStore &files, const QList<FolderSwitch> &folders)
{
    // With no run marker in use, nothing is added; otherwise an empty marker is written at the
    // same place below the staged data folder.
    if (!files.exists(Setting::RunMarker.path))
        return Outcome::success();
    for (const FolderSwitch &folder : folders) {
        // Only the data folder's switch receives the marker; if data is not among the folders,
        // nothing is written.
        if (folder.live.compare(Dirs::Data, Qt::CaseInsensitive) == 0)
            return files.replace(folder.staged + Setting::RunMarker.path.mid(Dirs::Data.size()), QByteArray());
    }
    return Outcome::success();
}

// The archive opened and checked; nothing is made.
Expected<ArchiveCheck::Checked> openChecked(const FileStore &files, const QString &archivePath,
                                            const std::optional<QString> &passphrase, qint64 maxUnpackedBytes,
                                            ZipHandle &archive)
{
    if (const Outcome place = ArchivePlace::check(files, archivePath, ArchivePlace::Use::Read); !place.ok())
        return place.error();
    int code = 0;
    // The archive is opened read-only, and ZIP_CHECKCONS asks the library to check the archive's
    // consistency as it opens.
    archive.reset(zip_open(files.nativePath(archivePath).toLocal8Bit().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return Error{Problem::ArchiveUnreadable, archivePath, zipErrorText(code)};
    if (passphrase) {
        // The passphrase bytes are wiped as soon as the library holds its copy.
        QByteArray key = Passphrase::libraryBytes(*passphrase);
        const int set = zip_set_default_password(archive.get(), key.constData()); // the library keeps a copy
        key.fill('\0');
        if (set != 0)
            return Error{Problem::ArchiveUnreadable, archivePath, zipErrorText(zip_get_error(archive.get()))};
    }
    // The entries, the manifest and the size limit are all checked by ArchiveCheck.
    return ArchiveCheck::check(archive.get(), archivePath, maxUnpackedBytes);
}

} // namespace

Expected<Manifest> verify(const FileStore &files, const QString &archivePath,
                          const std::optional<QString> &passphrase)
{
    // The handle closes the archive when verify returns.
    ZipHandle archive;
    const Expected<ArchiveCheck::Checked> checked =
        openChecked(files, archivePath, passphrase, ArchiveCheck::MaxUnpackedBytes, archive);
    if (!checked)
        return checked.error();
    return checked->manifest;
}

Expected<RestorePlan> prepare(FileStore &files, const Clock &clock, const QString &archivePath,
                              qint64 maxUnpackedBytes)
{
    return prepare(files, clock, archivePath, std::nullopt, maxUnpackedBytes);
}

Expected<RestorePlan> prepare(FileStore &files, const Clock &clock, const QString &archivePath,
                              const std::optional<QString> &passphrase, qint64 maxUnpackedBytes)
{
    // A restore that was interrupted earlier is finished before anything new is staged.
    if (const Outcome outcome = RestoreJournal::finishInterrupted(files); !outcome.ok())
        return outcome.error();

    ZipHandle archive;
    const Expected<ArchiveCheck::Checked> checked =
        openChecked(files, archivePath, passphrase, maxUnpackedBytes, archive);
    if (!checked)
        return checked.error();

    RestorePlan plan;
    plan.manifest = checked->manifest;
    plan.encrypted = checked->encrypted;
    // The names are planned before anything is made, so a refusal up to this point leaves the disk
    // unchanged.
    plan.folders = plannedFolders(files, clock, plan.manifest.roots);

    // Space is checked only on the volume of the first root's parent, and the check is skipped
    // when that volume cannot be queried. The figure reported is the unpacked size in MiB plus
    // one: 3,145,728 bytes gives 4.
    const QStorageInfo disk(QFileInfo(files.nativePath(plan.folders.first().live)).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < checked->unpackedBytes)
        return Error{Problem::NotEnoughSpace, disk.rootPath(),
                     QString::number((checked->unpackedBytes >> 20) + 1)};

    // Leftovers of a restore that failed without a journal are ours to clear.
    for (const FolderSwitch &folder : std::as_const(plan.folders)) {
        // Staged folders are cleared before the journal names them, so the unpack starts from
        // empty folders.
        if (const Outcome outcome = files.removeTree(folder.staged); !outcome.ok())
            return outcome.error();
    }
    // The journal is written before the first byte is unpacked, so an interrupted unpack is
    // cleaned up by finishInterrupted on the next start.
    if (const Outcome recorded = RestoreJournal::record(files, RestoreJournal::Phase::Staging, plan.folders);
        !recorded.ok())
        return recorded.error();
    if (const Outcome outcome = unpack(files, archive.get(), *checked, plan.folders, archivePath); !outcome.ok()) {
        // Should this fail, the journal stays and the next start finishes the clean-up.
        (void)RestoreJournal::abandon(files, plan.folders);
        return outcome.error();
    }

    // Counts are taken from the staged client data; if no root is the data folder, the counts keep
    // their default values.
    for (qsizetype i = 0; i < plan.folders.size(); ++i) {
        if (plan.folders.at(i).live.compare(Dirs::Data, Qt::CaseInsensitive) == 0) {
            const QString clientData = plan.folders.at(i).staged + Dirs::ClientData.mid(Dirs::Data.size());
            plan.counts = PracticeCounts::of(files, clientData);
        }
    }
    return plan;
}

Outcome commit(FileStore &files, const RestorePlan &plan)
{
    // The run marker goes into the staged data before the switch, so it is already there when the
    // folders change places.
    if (const Outcome outcome = keepRunState(files, plan.folders); !outcome.ok())
        return outcome;
    if (const Outcome outcome = RestoreJournal::switchOver(files, plan.folders); !outcome.ok())
        return outcome;
    // The data in use is now as safe as the backup it came from.
    return BackupReminder::recordBackup(files, plan.manifest.created.date(),
                                        plan.encrypted ? BackupReminder::Encryption::Encrypted
                                                       : BackupReminder::Encryption::Unencrypted);
}

Outcome discard(FileStore &files, const RestorePlan &plan)
{
    // Dropping the plan takes the same path as a failed unpack: the journal removes the staged
    // folders.
    return RestoreJournal::abandon(files, plan.folders);
}

} // namespace orvex::PracticeRestore
