// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateModes.h"

#include "SystemFaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace orvex::PrivateModes {

namespace {

// Calls visit with each real folder and file at or below the native path (the path first) and its
// mode, links not followed, until visit returns false; false then.
bool eachEntry(const QString &native, const std::function<bool(const QByteArray &, mode_t)> &visit)
{
    const auto one = [&visit](const QString &path) {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status;
        if (::lstat(encoded.constData(), &status) != 0 || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
            return true;
        return visit(encoded, status.st_mode);
    };
    if (!one(native))
        return false;
    QDirIterator it(native, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!one(it.next()))
            return false;
    }
    return true;
}

} // namespace

int makeFolder(const QString &native)
{
    const QByteArray encoded = QFile::encodeName(native);
    if (::mkdir(encoded.constData(), FolderMode) != 0)
        return errno == EEXIST && QFileInfo(native).isDir() ? 0 : errno;
    // mkdir leaves out what the umask hides; an unusual umask may hide the owner's own bits.
    return ::chmod(encoded.constData(), FolderMode) == 0 ? 0 : errno;
}

int makePath(const QString &native)
{
    const QString cleaned = QDir::cleanPath(native);
    for (qsizetype end = cleaned.indexOf(QLatin1Char('/'), 1);; end = cleaned.indexOf(QLatin1Char('/'), end + 1)) {
        const QString level = end < 0 ? cleaned : cleaned.left(end);
        if (!QFileInfo(level).isDir()) {
            if (const int error = makeFolder(level))
                return error;
        }
        if (end < 0)
            return 0;
    }
}

bool openToOthers(const QString &native)
{
    return !eachEntry(native, [](const QByteArray &, mode_t mode) { return (mode & OthersBits) == 0; });
}

Outcome makePrivate(const QString &native)
{
    std::optional<Error> refused;
    eachEntry(native, [&refused](const QByteArray &path, mode_t mode) {
        if ((mode & OthersBits) == 0 || ::chmod(path.constData(), mode & 07777 & ~OthersBits) == 0)
            return true;
        refused = systemFailure(Problem::ModesUnchangeable, QFile::decodeName(path), errno);
        return false;
    });
    if (refused)
        return *refused;
    return Outcome::success();
}

LibraryCreation::LibraryCreation()
    : m_previous(::umask(OthersBits))
{
    ::umask(m_previous | OthersBits); // what the umask hid already stays hidden
}

LibraryCreation::~LibraryCreation()
{
    ::umask(m_previous);
}

} // namespace orvex::PrivateModes
