#include "FileStore.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

namespace {

Error failure(Problem what, const QString &path, const QString &reason = QString())
{
    return Error{what, path, reason};
}

// The random part QSaveFile appends to a file's name for its temporary: "<name>.XXXXXX".
constexpr int TemporarySuffix = 6;

bool isTemporaryOf(const QString &candidate, const QString &fileName)
{
    if (candidate.size() != fileName.size() + 1 + TemporarySuffix || !candidate.startsWith(fileName)
        || candidate.at(fileName.size()) != QLatin1Char('.'))
        return false;
    for (qsizetype i = fileName.size() + 1; i < candidate.size(); ++i) {
        const QChar c = candidate.at(i);
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// A save killed between writing its temporary and renaming it leaves the temporary behind; the
// next save of the same file removes it, so they never pile up.
void removeStaleTemporaries(const QString &native)
{
    const QFileInfo info(native);
    QDir dir = info.dir();
    const QString fileName = info.fileName();
    const bool plainName = !fileName.contains(QLatin1Char('*')) && !fileName.contains(QLatin1Char('?'))
        && !fileName.contains(QLatin1Char('['));
    const QStringList filter = plainName ? QStringList{fileName + QStringLiteral(".*")} : QStringList();
    for (const QString &name : dir.entryList(filter, QDir::Files | QDir::Hidden)) {
        if (isTemporaryOf(name, fileName))
            dir.remove(name);
    }
}

// The new content of one file of a group, in its temporary beside the file until it replaces it.
class PendingReplacement
{
public:
    // A link is followed, as by the single-file replace: the file it leads to is replaced.
    PendingReplacement(const QString &path, const QString &native)
        : m_path(path)
        , m_target(QFile::encodeName(QFileInfo(native).isSymLink() ? QFileInfo(native).symLinkTarget() : native))
    {
    }
    PendingReplacement(const PendingReplacement &) = delete;
    PendingReplacement &operator=(const PendingReplacement &) = delete;
    ~PendingReplacement()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
    }

    // Creates the temporary under the name the single-file replace uses, "<name>.XXXXXX", with the
    // permissions a new file gets, or those of the file it replaces.
    Outcome create()
    {
        static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            QByteArray name = m_target + '.';
            for (int i = 0; i < TemporarySuffix; ++i)
                name += Characters[QRandomGenerator::global()->bounded(int(sizeof Characters - 1))];
            m_descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0) {
                m_temporary = name;
                struct stat old;
                if (::stat(m_target.constData(), &old) == 0 && ::fchmod(m_descriptor, old.st_mode & 07777) != 0)
                    return systemFailure();
                return {};
            }
            if (errno != EEXIST)
                return systemFailure();
        }
        return failure(Problem::FileUnwritable, m_path, qt_error_string(EEXIST));
    }

    Outcome write(const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(m_descriptor, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return systemFailure();
            done += n;
        }
        return {};
    }

    // Starts the writing to the disk without waiting for it, so that the syncs of a group overlap.
    void startSync() const
    {
#ifdef Q_OS_LINUX
        ::sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }

    Outcome sync()
    {
        const bool synced = ::fsync(m_descriptor) == 0;
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        if (!synced || closed != 0)
            return systemFailure();
        return {};
    }

    Outcome commit()
    {
        if (::rename(m_temporary.constData(), m_target.constData()) != 0)
            return systemFailure();
        m_temporary.clear();
        return {};
    }

private:
    Error systemFailure() const { return failure(Problem::FileUnwritable, m_path, qt_error_string(errno)); }

    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
};

} // namespace

FileStore::FileStore(DriveMap drives)
    : m_drives(std::move(drives))
{
}

bool FileStore::exists(const QString &path) const
{
    return !path.isEmpty() && QFileInfo::exists(nativePath(path));
}

bool FileStore::isDir(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(nativePath(path)).isDir();
}

qint64 FileStore::size(const QString &path) const
{
    const QFileInfo info(nativePath(path));
    return info.exists() ? info.size() : -1;
}

QDateTime FileStore::lastModified(const QString &path) const
{
    return QFileInfo(nativePath(path)).lastModified();
}

Outcome FileStore::erase(const QString &path)
{
    const QString native = nativePath(path);
    if (!QFileInfo::exists(native) || QFileInfo(native).isDir())
        return {};
    QFile file(native);
    if (!file.remove())
        return failure(Problem::FileUndeletable, path, file.errorString());
    return {};
}

Outcome FileStore::makeDir(const QString &path)
{
    const QString native = nativePath(path);
    if (QFileInfo(native).isDir())
        return {};
    // Program paths need the drive directory itself under the drive root.
    if (DriveMap::isDrivePath(path))
        QDir().mkpath(nativePath(path.left(2) + QLatin1Char('\\')));
    if (!QDir().mkdir(native))
        return failure(Problem::DirectoryUncreatable, path);
    return {};
}

Outcome FileStore::makePath(const QString &path)
{
    const bool drive = DriveMap::isDrivePath(path);
    const QChar separator = drive ? QLatin1Char('\\') : QLatin1Char('/');
    QString directory = path;
    while (directory.endsWith(separator))
        directory.chop(1);
    const qsizetype firstLevel = drive ? 3 : 1; // after "X:\" or "/"
    for (qsizetype end = directory.indexOf(separator, firstLevel);; end = directory.indexOf(separator, end + 1)) {
        const QString level = end < 0 ? directory : directory.left(end);
        if (Outcome failed = makeDir(level))
            return failed;
        if (end < 0)
            return std::nullopt;
    }
}

Expected<QByteArray> FileStore::read(const QString &path, qint64 maxBytes) const
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return failure(Problem::FileUnreadable, path, file.errorString());
    QByteArray data = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(Problem::FileUnreadable, path, file.errorString());
    return data;
}

Outcome FileStore::readInto(const QString &path, char *buffer, qint64 length) const
{
    return readRange(path, 0, buffer, length);
}

Outcome FileStore::readRange(const QString &path, qint64 offset, char *buffer, qint64 length) const
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly) || (offset > 0 && !file.seek(offset)))
        return failure(Problem::FileUnreadable, path, file.errorString());
    qint64 done = 0;
    while (done < length) {
        const qint64 n = file.read(buffer + done, length - done);
        if (n < 0)
            return failure(Problem::FileUnreadable, path, file.errorString());
        if (n == 0)
            return failure(Problem::FileUnreadable, path,
                           QStringLiteral("%1 B / %2 B").arg(offset + done).arg(offset + length));
        done += n;
    }
    return {};
}

Outcome FileStore::replace(const QString &path, const QByteArray &bytes)
{
    return replace(path, bytes.constData(), bytes.size());
}

Outcome FileStore::replace(const QString &path, const char *data, qint64 length)
{
    const QString native = nativePath(path);
    removeStaleTemporaries(native);
    QSaveFile file(native);
    if (!file.open(QIODevice::WriteOnly))
        return failure(Problem::FileUnwritable, path, file.errorString());
    if (file.write(data, length) != length) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(Problem::FileUnwritable, path, reason);
    }
    if (!file.commit())
        return failure(Problem::FileUnwritable, path, file.errorString());
    return {};
}

Outcome FileStore::replaceAll(const QList<Replacement> &files)
{
    std::vector<std::unique_ptr<PendingReplacement>> pending;
    pending.reserve(size_t(files.size()));
    for (const Replacement &file : files) {
        const QString native = nativePath(file.path);
        removeStaleTemporaries(native);
        auto &replacement = pending.emplace_back(std::make_unique<PendingReplacement>(file.path, native));
        if (Outcome failed = replacement->create())
            return failed;
        if (Outcome failed = replacement->write(file.bytes))
            return failed;
    }
    for (const auto &replacement : pending)
        replacement->startSync();
    for (const auto &replacement : pending) {
        if (Outcome failed = replacement->sync())
            return failed;
    }
    for (const auto &replacement : pending) {
        if (Outcome failed = replacement->commit())
            return failed;
    }
    return {};
}

Expected<QStringList> FileStore::readLines(const QString &path) const
{
    const auto bytes = read(path);
    if (!bytes)
        return bytes.error();
    return CodePage::splitLines(CodePage::decode(*bytes));
}

Outcome FileStore::replaceLines(const QString &path, const QStringList &lines)
{
    return replace(path, CodePage::encodeLines(lines));
}

QStringList FileStore::fileNames(const QString &dirPath) const
{
    return QDir(nativePath(dirPath)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace orvex
