#include "FileStore.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvex {

namespace {

Error failure(Problem what, const QString &path, const QString &reason = QString())
{
    return Error{what, path, reason};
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
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return failure(Problem::FileUnreadable, path, file.errorString());
    qint64 done = 0;
    while (done < length) {
        const qint64 n = file.read(buffer + done, length - done);
        if (n < 0)
            return failure(Problem::FileUnreadable, path, file.errorString());
        if (n == 0)
            return failure(Problem::FileUnreadable, path, QStringLiteral("%1 B / %2 B").arg(done).arg(length));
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
    QSaveFile file(nativePath(path));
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
