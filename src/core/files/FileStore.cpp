#include "FileStore.h"

#include "CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    bool given = false;
    return replaceFrom(path, [&](char **chunk) -> Expected<qint64> {
        if (given)
            return qint64(0);
        given = true;
        *chunk = const_cast<char *>(data);
        return length;
    });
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

FileStore::Tree FileStore::tree(const QString &dirPath) const
{
    Tree tree;
    const QDir base(nativePath(dirPath));
    QDirIterator it(base.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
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
    if (!file->open(QIODevice::ReadOnly))
        return failure(Problem::FileUnreadable, path, file->errorString());
    return file;
}

Outcome FileStore::replaceFrom(const QString &path, const ChunkSource &source)
{
    const QString native = nativePath(path);
    removeStaleTemporaries(native);
    QSaveFile file(native);
    if (!file.open(QIODevice::WriteOnly))
        return failure(Problem::FileUnwritable, path, file.errorString());
    for (;;) {
        char *chunk = nullptr;
        const Expected<qint64> got = source(&chunk);
        if (!got) {
            file.cancelWriting();
            return got.error();
        }
        if (*got == 0)
            break;
        if (file.write(chunk, *got) != *got) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failure(Problem::FileUnwritable, path, reason);
        }
    }
    if (!file.commit())
        return failure(Problem::FileUnwritable, path, file.errorString());
    return {};
}

Outcome FileStore::rename(const QString &from, const QString &to)
{
    const QString target = nativePath(to);
    if (QFileInfo::exists(target))
        return failure(Problem::FileUnwritable, to, QStringLiteral("exists"));
    if (!QDir().rename(nativePath(from), target))
        return failure(Problem::FileUnwritable, to, from);
    return {};
}

Outcome FileStore::removeTree(const QString &path)
{
    QDir dir(nativePath(path));
    if (!dir.exists())
        return {};
    if (!dir.removeRecursively())
        return failure(Problem::FileUndeletable, path);
    return {};
}

} // namespace orvex
