// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeBackup.h"

#include "ArchivePlace.h"
#include "BackupReminder.h"
#include "core/results/PracticeCounts.h"
#include "Passphrase.h"
#include "PracticeFolders.h"
#include "Sha256.h"
#include "ZipHandle.h"
#include "core/files/FileStore.h"
#include "core/files/PrivateModes.h"
#include "core/files/SettingFiles.h"
#include "core/platform/Clock.h"

#include <QFile>

#include <sys/stat.h>

#include <climits>
#include <deque>
#include <optional>

namespace orvex::PracticeBackup {

namespace {

// Deflate at its fastest level for the small text and settings files. The results files, nearly all
// of a practice's bytes, are stored as they are: compressing them would take several times as long
// as copying them, and a backup is only made regularly when it is quick.
constexpr zip_int32_t CompressionLevel = 1;

zip_int32_t compressionFor(const QString &path)
{
    return path.endsWith(QLatin1String(".scp"), Qt::CaseInsensitive) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
}

// Unix modes in the entries' external attributes, so that an archive tool unpacks the practice as
// privately as the program keeps it.
constexpr zip_uint32_t FileMode = S_IFREG | PrivateModes::FileMode;
constexpr zip_uint32_t DirMode = S_IFDIR | PrivateModes::FolderMode;

// One entry fed to the archive library as it writes the archive: the library calls handle() with
// its commands, and the entry opens, reads and closes its bytes.
class Feed
{
public:
    Feed() { zip_error_init(&m_error); }
    virtual ~Feed() { zip_error_fini(&m_error); }
    Feed(const Feed &) = delete;
    Feed &operator=(const Feed &) = delete;

    static zip_int64_t call(void *feed, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<Feed *>(feed)->handle(data, length, command);
    }

protected:
    // Each returns a library error code (ZIP_ER_OK on success) or, for read, the bytes given.
    virtual int open() = 0;
    virtual zip_int64_t read(char *data, qint64 length) = 0;
    virtual void close() = 0;
    virtual std::optional<qint64> size() const = 0;

    zip_int64_t failed(int code)
    {
        zip_error_set(&m_error, code, 0);
        return -1;
    }

private:
    zip_int64_t handle(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN: {
            const int code = open();
            return code == ZIP_ER_OK ? 0 : failed(code);
        }
        case ZIP_SOURCE_READ:
            return read(static_cast<char *>(data), qint64(qMin<zip_uint64_t>(length, zip_uint64_t(INT_MAX))));
        case ZIP_SOURCE_CLOSE:
            close();
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *stat = static_cast<zip_stat_t *>(data);
            zip_stat_init(stat);
            if (const std::optional<qint64> known = size()) {
                stat->size = zip_uint64_t(*known);
                stat->valid |= ZIP_STAT_SIZE;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return failed(ZIP_ER_OPNOTSUPP);
        }
    }

    zip_error_t m_error;
};

// A file of the practice; hashes exactly the bytes it hands over.
class FileFeed final : public Feed
{
public:
    FileFeed(const FileStore &files, QString path)
        : m_files(files)
        , m_path(std::move(path))
        , m_size(files.size(m_path))
    {
    }

    const QString &path() const { return m_path; }
    qint64 fileSize() const { return m_size; }
    const QByteArray &digest() const { return m_digest; } // empty until read whole
    bool changed() const { return m_changed; }

protected:
    int open() override
    {
        Expected<std::shared_ptr<QFile>> opened = m_files.openForReading(m_path);
        if (!opened)
            return ZIP_ER_OPEN;
        m_file = *opened;
        m_hash.reset();
        m_done = 0;
        return ZIP_ER_OK;
    }

    zip_int64_t read(char *data, qint64 length) override
    {
        const qint64 wanted = qMin(length, m_size - m_done);
        const qint64 got = wanted > 0 ? m_file->read(data, wanted) : 0;
        if (got < 0)
            return failed(ZIP_ER_READ);
        char extra;
        if ((got == 0 && m_done < m_size) || (wanted == 0 && m_file->read(&extra, 1) > 0)) {
            m_changed = true; // shorter or longer than when the archive was planned
            return failed(ZIP_ER_INCONS);
        }
        m_hash.add(QByteArrayView(data, got));
        m_done += got;
        return got;
    }

    void close() override
    {
        if (m_done == m_size)
            m_digest = m_hash.finish();
        m_file.reset();
    }

    std::optional<qint64> size() const override { return m_size; }

private:
    const FileStore &m_files;
    QString m_path;
    qint64 m_size;
    std::shared_ptr<QFile> m_file;
    Sha256 m_hash;
    qint64 m_done = 0;
    QByteArray m_digest;
    bool m_changed = false;
};

// The manifest, composed when the archive library reaches it: after every file, so it holds their digests.
class ManifestFeed final : public Feed
{
public:
    ManifestFeed(Manifest &manifest, const std::deque<FileFeed> &files)
        : m_manifest(manifest)
        , m_files(files)
    {
    }

protected:
    int open() override
    {
        m_manifest.files.clear();
        for (const FileFeed &file : m_files) {
            if (file.digest().isEmpty())
                return ZIP_ER_INTERNAL;
            m_manifest.files << Manifest::File{PracticeFolders::entryName(file.path()), file.fileSize(), file.digest()};
        }
        m_json = m_manifest.toJson();
        m_done = 0;
        return ZIP_ER_OK;
    }

    zip_int64_t read(char *data, qint64 length) override
    {
        const qint64 got = qMin(length, m_json.size() - m_done);
        memcpy(data, m_json.constData() + m_done, size_t(got));
        m_done += got;
        return got;
    }

    void close() override {}
    std::optional<qint64> size() const override { return std::nullopt; } // known once opened

private:
    Manifest &m_manifest;
    const std::deque<FileFeed> &m_files;
    QByteArray m_json;
    qint64 m_done = 0;
};

// Encrypts the entry with the passphrase; an empty one (no encryption) leaves it plain.
bool protect(zip_t *archive, zip_int64_t index, const QByteArray &passphrase)
{
    return passphrase.isEmpty()
        || zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, passphrase.constData()) == 0;
}

bool addEntry(zip_t *archive, const QString &name, Feed &feed, zip_int32_t method, const QByteArray &passphrase)
{
    zip_source_t *source = zip_source_function(archive, &Feed::call, &feed);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), method, CompressionLevel) == 0
        && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, FileMode << 16) == 0
        && protect(archive, index, passphrase);
}

// The library keeps copies of the passphrase until the archive is closed; ours is wiped then.
struct WipedBytes
{
    QByteArray bytes;
    ~WipedBytes() { bytes.fill('\0'); }
};

} // namespace

QString defaultFileName(const QDate &day)
{
    return QStringLiteral("orvex-practice-%1.zip").arg(day.toString(Qt::ISODate));
}

Expected<Manifest> write(FileStore &files, const Clock &clock, const QString &archivePath,
                         const std::optional<QString> &passphrase)
{
    const auto unwritable = [&](const QString &reason) {
        return Error{Problem::BackupUnwritable, archivePath, reason};
    };

    if (const Outcome place = ArchivePlace::check(files, archivePath, ArchivePlace::Use::Write); !place.ok())
        return place.error();
    // A data location given by mistake would otherwise make a backup of nothing.
    if (!files.isDir(Dirs::Data))
        return Error{Problem::NothingToBackUp, files.nativePath(Dirs::Data), {}};

    Manifest manifest;
    manifest.programVersion = QStringLiteral(ORVEX_VERSION);
    manifest.created = clock.now();
    manifest.roots = PracticeFolders::backupRoots(files);
    const PracticeCounts counts = PracticeCounts::of(files, Dirs::ClientData);
    manifest.clients = counts.clients;
    manifest.measurements = counts.measurements;

    // Declared before the archive, which calls them until it is closed or dropped; a deque, as the
    // archive keeps their addresses.
    std::deque<FileFeed> feeds;
    ManifestFeed manifestFeed(manifest, feeds);

    if (passphrase) {
        if (const Outcome fit = Passphrase::checkNew(*passphrase); !fit.ok())
            return fit.error();
        if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1))
            return unwritable(zipErrorText(ZIP_ER_ENCRNOTSUPP));
    }
    WipedBytes key{passphrase ? Passphrase::libraryBytes(*passphrase) : QByteArray()};

    int code = 0;
    ZipHandle archive(
        zip_open(files.nativePath(archivePath).toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return unwritable(zipErrorText(code));

    for (const QString &root : std::as_const(manifest.roots)) {
        const QString rootPath = PracticeFolders::programPath(root);
        if (!files.isDir(rootPath))
            continue;
        const FileStore::Tree tree = files.tree(rootPath);
        for (const QString &dir : QStringList{QString()} + tree.dirs) {
            const QString name = dir.isEmpty() ? root : root + QLatin1Char('/') + dir;
            manifest.dirs << name;
            const zip_int64_t index = zip_dir_add(archive.get(), name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
            if (index < 0
                || zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                    DirMode << 16) != 0
                || !protect(archive.get(), index, key.bytes))
                return unwritable(zipErrorText(zip_get_error(archive.get())));
        }
        for (const QString &relative : tree.files) {
            const QString path =
                rootPath + QLatin1Char('\\') + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
            // Restored, the run marker would make the next start ask whether the program is already running.
            if (PracticeFolders::isPerRunState(path))
                continue;
            FileFeed &feed = feeds.emplace_back(files, path);
            if (!addEntry(archive.get(), root + QLatin1Char('/') + relative, feed, compressionFor(path), key.bytes))
                return unwritable(zipErrorText(zip_get_error(archive.get())));
        }
    }
    if (!addEntry(archive.get(), Manifest::EntryName, manifestFeed, ZIP_CM_DEFLATE, key.bytes))
        return unwritable(zipErrorText(zip_get_error(archive.get())));

    // The library writes a temporary beside the archive and renames it into place when complete; a
    // new one is made private from the start, one it replaces keeps its mode.
    const int closed = [&archive] {
        const PrivateModes::LibraryCreation privately;
        return zip_close(archive.get());
    }();
    if (closed != 0) {
        for (const FileFeed &feed : feeds) {
            if (feed.changed())
                return Error{Problem::BackupFileChanged, feed.path(), QString()};
        }
        return unwritable(zipErrorText(zip_get_error(archive.get())));
    }
    archive.release(); // closed
    // A backup is only worth its name once it is on the disk, not in the system's cache.
    if (const Outcome outcome = files.flushToDisk(archivePath); !outcome.ok())
        return outcome.error();
    const auto encryption = passphrase ? BackupReminder::Encryption::Encrypted : BackupReminder::Encryption::Unencrypted;
    if (const Outcome outcome = BackupReminder::recordBackup(files, manifest.created.date(), encryption); !outcome.ok())
        return outcome.error();
    return manifest;
}

} // namespace orvex::PracticeBackup
