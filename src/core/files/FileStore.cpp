// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileStore.h"

#include "AtomicSave.h"
#include "CodePage.h"
#include "PrivateModes.h"
#include "ReplacementGroup.h"
#include "SystemFaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

namespace {

QByteArray encoded(const QString &native)
{
    return QFile::encodeName(native);
}

// A read the system refused; a step that set no error number (a directory in the file's place)
// keeps the file's own text.
Error readFailure(const QString &path, int systemError, const QFile &file)
{
    if (systemError)
        return systemFailure(Problem::FileUnreadable, path, systemError);
    return Error{Problem::FileUnreadable, path, file.errorString(), FileFault::Unrecognised};
}

} // namespace

FileStore::FileStore(DriveMap drives)
    : m_drives(std::move(drives))
{
}

// Reached only from read and readRange, after they find contents attached. A file the contents do
// not hold reports ENOENT, the same failure a missing file on disk gives, so callers see one kind
// of error either way.
Expected<const QByteArray *> FileStore::contentOf(const QString &path) const
{
    if (const QByteArray *bytes = m_contents->contentOf(nativePath(path)))
        return bytes;
    return systemFailure(Problem::FileUnreadable, path, ENOENT);
}

bool FileStore::exists(const QString &path) const
{
    // With contents attached, existence is their answer alone. An empty path counts as missing and
    // is never mapped.
    if (m_contents)
        return !path.isEmpty() && m_contents->contentOf(nativePath(path));
    return !path.isEmpty() && QFileInfo::exists(nativePath(path));
}

bool FileStore::isDir(const QString &path) const
{
    // The contents hold no folders, so while they are attached no path is a directory.
    return !m_contents && !path.isEmpty() && QFileInfo(nativePath(path)).isDir();
}

qint64 FileStore::size(const QString &path) const
{
    if (m_contents) {
        const QByteArray *bytes = m_contents->contentOf(nativePath(path));
        // -1 marks a missing file, as in the disk branch below.
        return bytes ? bytes->size() : -1;
    }
    const QFileInfo info(nativePath(path));
    return info.exists() ? info.size() : -1;
}

QDateTime FileStore::lastModified(const QString &path) const
{
    // Not routed through the contents: this always asks the disk.
    return QFileInfo(nativePath(path)).lastModified();
}

Outcome FileStore::erase(const QString &path)
{
    const QString native = nativePath(path);
    // erase deletes files only, so a missing file or a directory under that name counts as done.
    if (!QFileInfo::exists(native) || QFileInfo(native).isDir())
        return Outcome::success();
    // The write faults are asked before unlink. The lambda returns 0 or the error number, and
    // ENOENT counts as success, so a file that vanished after the check above is still erased.
    const int error = attemptStep(m_writeFaults, DiskStep::Remove, native, [&] {
        return ::unlink(encoded(native).constData()) == 0 || errno == ENOENT ? 0 : errno;
    });
    if (error)
        return systemFailure(Problem::FileUndeletable, path, error);
    return Outcome::success();
}

Outcome FileStore::makeDir(const QString &path)
{
    const QString native = nativePath(path);
    // An existing directory is success, so makePath can call this on every level, including those
    // already there.
    if (QFileInfo(native).isDir())
        return Outcome::success();
    // Program paths need the drive directory itself under the drive root.
    if (DriveMap::isDrivePath(path))
        (void)PrivateModes::makePath(nativePath(path.left(2) + QLatin1Char('\\')));
    // For a drive path the drive directory itself (<root>/c: for "C:\a") is made first and its
    // result ignored. If it could not be made, this step fails and reports that.
    const int error =
        attemptStep(m_writeFaults, DiskStep::MakeDir, native, [&] { return PrivateModes::makeFolder(native); });
    if (error)
        return systemFailure(Problem::DirectoryUncreatable, path, error);
    return Outcome::success();
}

Outcome FileStore::makePath(const QString &path)
{
    const bool drive = DriveMap::isDrivePath(path);
    const QChar separator = drive ? QLatin1Char('\\') : QLatin1Char('/');
    QString directory = path;
    while (directory.endsWith(separator))
        directory.chop(1);
    // Searching from index 3 skips the separator after "X:", so the drive is never a level.
    // Example: "C:\a\b\" trims to "C:\a\b". The separator at 4 gives makeDir("C:\a"), then end =
    // -1 gives "C:\a\b" and the loop returns.
    const qsizetype firstLevel = drive ? 3 : 1; // after "X:\" or "/"
    for (qsizetype end = directory.indexOf(separator, firstLevel);; end = directory.indexOf(separator, end + 1)) {
        const QString level = end < 0 ? directory : directory.left(end);
        if (const Outcome outcome = makeDir(level); !outcome.ok())
            return outcome;
        if (end < 0)
            return Outcome::success();
    }
}

Expected<QByteArray> FileStore::read(const QString &path, qint64 maxBytes) const
{
    if (m_contents) {
        const Expected<const QByteArray *> bytes = contentOf(path);
        if (!bytes)
            return bytes.error();
        // A negative maxBytes means the whole content. Otherwise left() caps it, and a shorter
        // content is returned whole without error.
        return maxBytes >= 0 ? (*bytes)->left(maxBytes) : **bytes;
    }
    QFile file(nativePath(path));
    // errno is cleared so readFailure can tell a system refusal from a QFile failure that set no
    // error number.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return readFailure(path, errno, file);
    QByteArray data = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    // QFile::read returns what it got even when it fails, so the file's error state, not the data,
    // decides.
    if (file.error() != QFileDevice::NoError)
        return readFailure(path, errno, file);
    return data;
}

Outcome FileStore::readInto(const QString &path, char *buffer, qint64 length) const
{
    return readRange(path, 0, buffer, length);
}

Outcome FileStore::readRange(const QString &path, qint64 offset, char *buffer, qint64 length) const
{
    const auto endsAt = [&](qint64 done) {
        return Error{Problem::FileUnreadable, path,
                     QStringLiteral("%1 B / %2 B").arg(offset + done).arg(offset + length)};
    };
    if (m_contents) {
        const Expected<const QByteArray *> bytes = contentOf(path);
        if (!bytes)
            return bytes.error();
        // held is the number of bytes available from offset, clamped to [0, length]. Example: 10
        // bytes held, offset 8, length 4 gives 2 copied and the error "10 B / 12 B". qMin keeps
        // the start inside the array when offset lies past the end.
        const qint64 held = qBound<qint64>(0, (*bytes)->size() - offset, length);
        std::copy_n((*bytes)->constData() + qMin(offset, (*bytes)->size()), held, buffer);
        return held < length ? Outcome(endsAt(held)) : Outcome::success();
    }
    QFile file(nativePath(path));
    errno = 0;
    if (!file.open(QIODevice::ReadOnly) || (offset > 0 && !file.seek(offset)))
        return readFailure(path, errno, file);
    qint64 done = 0;
    while (done < length) {
        const qint64 n = file.read(buffer + done, length - done);
        if (n < 0)
            return readFailure(path, errno, file);
        // A zero-byte read before length is reached is the end of the file. The error names the
        // position reached and the one wanted.
        if (n == 0)
            return endsAt(done);
        done += n;
    }
    return Outcome::success();
}

Outcome FileStore::replace(const QString &path, const QByteArray &bytes)
{
    return replace(path, bytes.constData(), bytes.size());
}

Outcome FileStore::replace(const QString &path, const char *data, qint64 length)
{
    const QString native = nativePath(path);
    // AtomicSave returns the error number of the step that failed, 0 on success.
    if (const int error = AtomicSave::replace(native, data, length, m_writeFaults))
        return systemFailure(Problem::FileUnwritable, path, error);
    return Outcome::success();
}

Outcome FileStore::replaceAll(const QList<Replacement> &files)
{
    ReplacementGroup group(*this);
    for (const Replacement &file : files) {
        // The first file the group refuses ends the call before commit.
        if (const Outcome outcome = group.add(file.path, file.bytes); !outcome.ok())
            return outcome;
    }
    return group.commit();
}

Expected<QStringList> FileStore::readLines(const QString &path) const
{
    const auto bytes = read(path);
    if (!bytes)
        return bytes.error();
    // The whole file is decoded from the code page first, then split on CR LF or LF.
    return CodePage::splitLines(CodePage::decode(*bytes));
}

Outcome FileStore::replaceLines(const QString &path, const QStringList &lines)
{
    return replace(path, CodePage::encodeLines(lines));
}

QStringList FileStore::fileNames(const QString &dirPath) const
{
    // Only files, hidden ones included, sorted by name. A directory that is not there gives an
    // empty list.
    return QDir(nativePath(dirPath)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

FileStore::Tree FileStore::tree(const QString &dirPath) const
{
    Tree tree;
    const QDir base(nativePath(dirPath));
    QDirIterator it(base.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // Links are skipped before the isDir test, so a link to a directory is neither listed nor
        // descended into.
        if (info.isSymLink())
            continue;
        if (info.isDir())
            tree.dirs << base.relativeFilePath(info.filePath());
        else if (info.isFile())
            tree.files << base.relativeFilePath(info.filePath());
    }
    tree.files.sort();
    tree.dirs.sort();
    return tree;
}

Expected<std::shared_ptr<QFile>> FileStore::openForReading(const QString &path) const
{
    auto file = std::make_shared<QFile>(nativePath(path));
    // The shared pointer hands the open file to the caller, who reads it in pieces and closes it
    // by dropping the pointer.
    if (!file->open(QIODevice::ReadOnly))
        return readFailure(path, errno, *file);
    return file;
}

Outcome FileStore::replaceFrom(const QString &path, const ChunkSource &source)
{
    const QString native = nativePath(path);
    std::optional<Error> abandoned;
    // The callback writes every chunk into the temporary file's descriptor. Any nonzero return
    // makes AtomicSave give up the save.
    const int error = AtomicSave::replaceWith(native, [&](int descriptor) {
        for (;;) {
            char *chunk = nullptr;
            const Expected<qint64> got = source(&chunk);
            if (!got) {
                // The source's own Error is kept, and ECANCELED stops the save. At 579 that Error
                // is returned in place of the system error, so the caller learns why the file was
                // abandoned.
                abandoned = got.error();
                return ECANCELED;
            }
            if (*got == 0)
                return 0;
            if (const int failed = AtomicSave::writeAll(descriptor, chunk, *got))
                return failed;
        }
    }, m_writeFaults);
    if (abandoned)
        return *abandoned;
    if (error)
        return systemFailure(Problem::FileUnwritable, path, error);
    return Outcome::success();
}

Outcome FileStore::flushToDisk(const QString &path)
{
    const QString native = nativePath(path);
    int error = attemptStep(m_writeFaults, DiskStep::Sync, native, [&] {
        const int descriptor = ::open(encoded(native).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return errno;
        // fsync's EINVAL, for files that cannot be synchronised, counts as success.
        const int synced = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
        ::close(descriptor);
        return synced;
    });
    if (!error) {
        // The folder is synced only after the file, so the name reaches the disk after the
        // contents.
        error = attemptStep(m_writeFaults, DiskStep::DirectorySync, native,
                            [&] { return AtomicSave::syncDirectory(QFileInfo(native).absolutePath()); });
    }
    if (error)
        return systemFailure(Problem::FileUnwritable, path, error);
    return Outcome::success();
}

Outcome FileStore::rename(const QString &from, const QString &to)
{
    const QString source = nativePath(from);
    const QString target = nativePath(to);
    // The existing target is refused with EEXIST before anything moves, since ::rename would
    // silently replace it.
    if (QFileInfo::exists(target))
        return systemFailure(Problem::FileUnwritable, to, EEXIST);
    int error = attemptStep(m_writeFaults, DiskStep::Rename, target, [&] {
        return ::rename(encoded(source).constData(), encoded(target).constData()) == 0 ? 0 : errno;
    });
    // Both names go to the disk: a crash must not leave the entry under both, or under neither.
    QStringList folders{QFileInfo(target).absolutePath()};
    // The target folder comes first. The source folder is added only when it differs, so a rename
    // within one folder syncs it once.
    if (const QString sourceFolder = QFileInfo(source).absolutePath(); sourceFolder != folders.first())
        folders << sourceFolder;
    for (const QString &folder : std::as_const(folders)) {
        // Syncing stops at the first failure, including a failed rename.
        if (!error)
            error = attemptStep(m_writeFaults, DiskStep::DirectorySync, target,
                                [&] { return AtomicSave::syncDirectory(folder); });
    }
    if (error)
        return systemFailure(Problem::FileUnwritable, to, error);
    return Outcome::success();
}

Outcome FileStore::removeTree(const QString &path)
{
    const QString native = nativePath(path);
    QDir dir(native);
    if (!dir.exists())
        return Outcome::success();
    // A step that does nothing, so the write faults can refuse the removal before anything is
    // deleted.
    if (const int refused = attemptStep(m_writeFaults, DiskStep::Remove, native, [] { return 0; }))
        return systemFailure(Problem::FileUndeletable, path, refused);
    // removeRecursively gives no error number, so this Error carries no system text.
    if (!dir.removeRecursively())
        return Error{Problem::FileUndeletable, path, {}};
    return Outcome::success();
}

} // namespace orvex
