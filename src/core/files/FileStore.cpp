#include "FileStore.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvex {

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

bool FileStore::remove(const QString &path) const
{
    const QString native = nativePath(path);
    if (!QFileInfo::exists(native) || QFileInfo(native).isDir())
        return true;
    QFile file(native);
    return file.remove() || fail(path, file.errorString());
}

bool FileStore::ensureDir(const QString &path) const
{
    const QString native = nativePath(path);
    if (QFileInfo(native).isDir())
        return true;
    // Program paths need the drive directory itself under the drive root.
    if (DriveMap::isDrivePath(path))
        QDir().mkpath(nativePath(path.left(2) + QLatin1Char('\\')));
    return QDir().mkdir(native) || fail(path, QStringLiteral("cannot create the directory"));
}

std::optional<QByteArray> FileStore::read(const QString &path, qint64 maxBytes) const
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(path, file.errorString());
        return std::nullopt;
    }
    QByteArray data = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(path, file.errorString());
        return std::nullopt;
    }
    return data;
}

bool FileStore::readInto(const QString &path, char *buffer, qint64 length) const
{
    QFile file(nativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(path, file.errorString());
    qint64 done = 0;
    while (done < length) {
        const qint64 n = file.read(buffer + done, length - done);
        if (n <= 0)
            return fail(path, n < 0 ? file.errorString()
                                    : QStringLiteral("the file is shorter than %1 bytes").arg(length));
        done += n;
    }
    return true;
}

bool FileStore::write(const QString &path, const QByteArray &bytes) const
{
    return write(path, bytes.constData(), bytes.size());
}

bool FileStore::write(const QString &path, const char *data, qint64 length) const
{
    QSaveFile file(nativePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(path, file.errorString());
    if (file.write(data, length) != length) {
        file.cancelWriting();
        return fail(path, file.errorString());
    }
    return file.commit() || fail(path, file.errorString());
}

std::optional<QStringList> FileStore::readLines(const QString &path) const
{
    const auto bytes = read(path);
    if (!bytes)
        return std::nullopt;
    return CodePage::splitLines(CodePage::decode(*bytes));
}

bool FileStore::writeLines(const QString &path, const QStringList &lines) const
{
    return write(path, CodePage::encodeLines(lines));
}

QStringList FileStore::fileNames(const QString &dirPath) const
{
    return QDir(nativePath(dirPath)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool FileStore::fail(const QString &path, const QString &what) const
{
    m_lastError = QStringLiteral("%1: %2").arg(path, what);
    m_lastReason = what;
    return false;
}

} // namespace orvex
