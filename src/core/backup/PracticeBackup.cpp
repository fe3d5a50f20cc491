#include "PracticeBackup.h"

#include "BackupReminder.h"
#include "PracticeCounts.h"
#include "PracticeFolders.h"
#include "ZipHandle.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/platform/Clock.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

#include <deque>

namespace orvex::PracticeBackup {

namespace {

// Deflate at its fastest level: the results files are doubles that compress little more at higher
// levels, and the backup stays within a small multiple of copying the bytes.
constexpr zip_int32_t CompressionLevel = 1;

// Unix modes in the entries' external attributes, so that unpacking gives ordinary permissions.
constexpr zip_uint32_t FileMode = S_IFREG | 0644;
constexpr zip_uint32_t DirMode = S_IFDIR | 0755;

zip_int64_t failed(zip_error_t *error, int code)
{
    zip_error_set(error, code, 0);
    return -1;
}

// One file fed to the archive library as it writes the archive; hashes what it hands over.
struct FileFeed
{
    const FileStore *files = nullptr;
    QString path;
    qint64 size = 0;
    std::shared_ptr<QFile> file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 done = 0;
    QByteArray digest;
    bool changed = false;
    zip_error_t error;

    FileFeed() { zip_error_init(&error); }
    ~FileFeed() { zip_error_fini(&error); }
    FileFeed(const FileFeed &) = delete;
    FileFeed &operator=(const FileFeed &) = delete;

    zip_int64_t handle(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN: {
            Expected<std::shared_ptr<QFile>> opened = files->openForReading(path);
            if (!opened)
                return failed(&error, ZIP_ER_OPEN);
            file = *opened;
            hash.reset();
            done = 0;
            return 0;
        }
        case ZIP_SOURCE_READ: {
            const qint64 wanted = qMin<qint64>(qint64(length), size - done);
            const qint64 got = wanted > 0 ? file->read(static_cast<char *>(data), wanted) : 0;
            if (got < 0)
                return failed(&error, ZIP_ER_READ);
            char extra;
            if ((got == 0 && done < size) || (wanted == 0 && file->read(&extra, 1) > 0)) {
                changed = true; // shorter or longer than when the archive was planned
                return failed(&error, ZIP_ER_INCONS);
            }
            hash.addData(QByteArrayView(static_cast<const char *>(data), got));
            done += got;
            return got;
        }
        case ZIP_SOURCE_CLOSE:
            digest = hash.result();
            file.reset();
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *stat = static_cast<zip_stat_t *>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(size);
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return failed(&error, ZIP_ER_OPNOTSUPP);
        }
    }
};

// The manifest, composed when the archive library reaches it: after every file, so it holds their digests.
struct ManifestFeed
{
    Manifest manifest;
    const std::deque<FileFeed> *feeds = nullptr;
    QByteArray json;
    qint64 done = 0;
    zip_error_t error;

    ManifestFeed() { zip_error_init(&error); }
    ~ManifestFeed() { zip_error_fini(&error); }
    ManifestFeed(const ManifestFeed &) = delete;
    ManifestFeed &operator=(const ManifestFeed &) = delete;

    zip_int64_t handle(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            manifest.files.clear();
            for (const FileFeed &feed : *feeds) {
                if (feed.digest.isEmpty())
                    return failed(&error, ZIP_ER_INTERNAL);
                manifest.files << Manifest::File{PracticeFolders::entryName(feed.path), feed.size, feed.digest};
            }
            json = manifest.toJson();
            done = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const qint64 got = qMin<qint64>(qint64(length), json.size() - done);
            memcpy(data, json.constData() + done, size_t(got));
            done += got;
            return got;
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *stat = static_cast<zip_stat_t *>(data);
            zip_stat_init(stat);
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return failed(&error, ZIP_ER_OPNOTSUPP);
        }
    }
};

template<typename Feed>
zip_int64_t callFeed(void *feed, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    return static_cast<Feed *>(feed)->handle(data, length, command);
}

template<typename Feed>
bool addEntry(zip_t *archive, const QString &name, Feed &feed, zip_int32_t method)
{
    zip_source_t *source = zip_source_function(archive, &callFeed<Feed>, &feed);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), method, CompressionLevel) == 0
        && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, FileMode << 16) == 0;
}

} // namespace

QString defaultFileName(const QDate &day)
{
    return QStringLiteral("orvex-practice-%1.zip").arg(day.toString(Qt::ISODate));
}

Expected<Manifest> write(FileStore &files, const Clock &clock, const QString &archivePath)
{
    const auto unwritable = [&](const QString &reason) { return Error{Problem::BackupUnwritable, archivePath, reason}; };

    ManifestFeed manifestFeed;
    Manifest &manifest = manifestFeed.manifest;
    manifest.programVersion = QStringLiteral(ORVEX_VERSION);
    manifest.created = clock.now();
    manifest.roots = PracticeFolders::backupRoots(files);
    const PracticeCounts counts = PracticeCounts::of(files, Dirs::ClientData);
    manifest.clients = counts.clients;
    manifest.measurements = counts.measurements;

    int code = 0;
    ZipHandle archive(zip_open(files.nativePath(archivePath).toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return unwritable(zipErrorText(code));

    // A deque: the archive library keeps pointers to the feeds until it has written them.
    std::deque<FileFeed> feeds;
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
                || zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, DirMode << 16) != 0)
                return unwritable(zipErrorText(zip_get_error(archive.get())));
        }
        for (const QString &relative : tree.files) {
            const QString path = rootPath + QLatin1Char('\\') + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
            // The run marker belongs to the running program, not to the practice: restored, it
            // would make the next start ask whether the program is already running.
            if (path.compare(Setting::RunMarker.path, Qt::CaseInsensitive) == 0)
                continue;
            FileFeed &feed = feeds.emplace_back();
            feed.files = &files;
            feed.path = path;
            feed.size = files.size(feed.path);
            if (!addEntry(archive.get(), root + QLatin1Char('/') + relative, feed, ZIP_CM_DEFLATE))
                return unwritable(zipErrorText(zip_get_error(archive.get())));
        }
    }
    manifestFeed.feeds = &feeds;
    if (!addEntry(archive.get(), Manifest::EntryName, manifestFeed, ZIP_CM_DEFLATE))
        return unwritable(zipErrorText(zip_get_error(archive.get())));

    // The library writes a temporary beside the archive and renames it into place when complete.
    if (zip_close(archive.get()) != 0) {
        for (const FileFeed &feed : feeds) {
            if (feed.changed)
                return Error{Problem::BackupFileChanged, feed.path, QString()};
        }
        return unwritable(zipErrorText(zip_get_error(archive.get())));
    }
    archive.release(); // closed
    if (Outcome failed = BackupReminder::recordBackup(files, manifest.created.date()))
        return *failed;
    return manifest;
}

} // namespace orvex::PracticeBackup
