// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicSave.h"

#include "PrivateModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex::AtomicSave {

namespace {

const QString TemporaryPrefix = QStringLiteral(".~orvex-");
const QString TemporarySuffix = QStringLiteral(".tmp");
constexpr int RandomLength = 6;
// The letters of a temporary's random part; a name with any other is not one of ours.
constexpr char RandomLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// Attempts at a free temporary name before giving up.
constexpr int NameAttempts = 100;

// A file system that cannot flush to the disk still takes the rename.
int flushToDisk(int descriptor)
{
    if (::fdatasync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP)
        return 0;
    return errno;
}

// Our temporaries that killed saves left, found by listing each directory once per run: a save then
// removes those of its own file without listing the directory again. Temporaries of other files stay
// until those files are saved. A save's own temporary never joins them: it is renamed or removed
// before the save returns.
class StaleTemporaries
{
public:
    void removeOf(const QString &directory, const QString &fileName)
    {
        const QMutexLocker locked(&m_lock);
        auto found = m_byDirectory.find(directory);
        if (found == m_byDirectory.end())
            found = m_byDirectory.insert(directory, list(directory));
        QStringList &names = found.value();
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            if (!isTemporaryOf(names.at(i), fileName))
                continue;
            ::unlink(QFile::encodeName(directory + QLatin1Char('/') + names.at(i)).constData());
            names.removeAt(i);
        }
    }

private:
    // The names in the directory that start as ours do; read without a pattern or a look at each file.
    static QStringList list(const QString &directory)
    {
        QStringList names;
        DIR *dir = ::opendir(QFile::encodeName(directory).constData());
        if (!dir)
            return names;
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name.startsWith(TemporaryPrefix))
                names << name;
        }
        ::closedir(dir);
        return names;
    }

    QMutex m_lock;
    QHash<QString, QStringList> m_byDirectory;
};

} // namespace

QString temporaryName(const QString &native)
{
    QString random;
    for (int i = 0; i < RandomLength; ++i)
        random += QLatin1Char(RandomLetters[QRandomGenerator::global()->bounded(int(sizeof RandomLetters) - 1)]);
    const QFileInfo info(native);
    return info.dir().filePath(TemporaryPrefix + info.fileName() + QLatin1Char('.') + random + TemporarySuffix);
}

bool isTemporaryOf(const QString &candidate, const QString &fileName)
{
    const qsizetype randomFrom = TemporaryPrefix.size() + fileName.size() + 1;
    if (candidate.size() != randomFrom + RandomLength + TemporarySuffix.size()
        || !candidate.startsWith(TemporaryPrefix) || !candidate.endsWith(TemporarySuffix)
        || QStringView(candidate).mid(TemporaryPrefix.size(), fileName.size()) != fileName
        || candidate.at(randomFrom - 1) != QLatin1Char('.'))
        return false;
    for (qsizetype i = randomFrom; i < randomFrom + RandomLength; ++i) {
        const char16_t c = candidate.at(i).unicode();
        if (c == 0 || c > 127 || !std::strchr(RandomLetters, char(c)))
            return false;
    }
    return true;
}

void removeStaleTemporaries(const QString &native)
{
    static StaleTemporaries stale;
    const QFileInfo info(native);
    stale.removeOf(info.path(), info.fileName());
}

int writeAll(int descriptor, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(qMin<qint64>(length, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        length -= written;
    }
    return 0;
}

int syncDirectory(const QString &nativeDir)
{
    const int descriptor = ::open(QFile::encodeName(nativeDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int error = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    ::close(descriptor);
    return error;
}

int createTemporary(const QString &target, QByteArray &name, int &descriptor)
{
    struct stat existing;
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    // A new file is private, whatever the umask; a replaced one keeps its mode, shared or not.
    const mode_t mode = replacing ? existing.st_mode & 07777 : PrivateModes::FileMode;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = QFile::encodeName(temporaryName(target));
        // Private until it holds its mode.
        descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PrivateModes::FileMode);
        if (descriptor >= 0)
            return ::fchmod(descriptor, mode) != 0 ? errno : 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int replace(const QString &native, const char *data, qint64 length, WriteFaults *faults)
{
    return replaceWith(native, [&](int descriptor) { return writeAll(descriptor, data, length); }, faults);
}

int replaceWith(const QString &native, const ContentWriter &writeContent, WriteFaults *faults)
{
    // A link stays a link: the file it points to is replaced.
    const QFileInfo info(native);
    const QString target = info.isSymLink() ? info.symLinkTarget() : native;
    removeStaleTemporaries(target);

    QByteArray temporary;
    int descriptor = -1;
    int error =
        attemptStep(faults, DiskStep::Create, native, [&] { return createTemporary(target, temporary, descriptor); });
    if (!error)
        error = attemptStep(faults, DiskStep::Write, native, [&] { return writeContent(descriptor); });
    if (!error)
        error = attemptStep(faults, DiskStep::Sync, native, [&] { return flushToDisk(descriptor); });
    if (descriptor >= 0) {
        const int closed = ::close(descriptor) == 0 ? 0 : errno;
        if (!error)
            error = attemptStep(faults, DiskStep::Close, native, [&] { return closed; });
    }
    if (!error) {
        error = attemptStep(faults, DiskStep::Rename, native, [&] {
            return ::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0 ? 0 : errno;
        });
    }
    if (error) {
        if (descriptor >= 0)
            ::unlink(temporary.constData());
        return error;
    }
    return attemptStep(faults, DiskStep::DirectorySync, native,
                       [&] { return syncDirectory(QFileInfo(target).absolutePath()); });
}

} // namespace orvex::AtomicSave
