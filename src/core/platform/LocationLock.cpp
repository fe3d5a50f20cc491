// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocationLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace orvex {

const QString LocationLock::FileName = QStringLiteral("orvex-scan.lock");

namespace {

// One byte marks the location as held, a second one marks the holder as a window; a restore holds
// the first only. Locks of the open file (not of the process), so that two holders in one process
// exclude each other as two processes do.
enum Byte : off_t { Held = 0, WindowMark = 1 };

int openLockFile(const QString &driveRoot)
{
    const QByteArray path = QFile::encodeName(QDir(driveRoot).filePath(LocationLock::FileName));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

struct flock byteLock(Byte byte, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

bool lockByte(int descriptor, Byte byte)
{
    struct flock lock = byteLock(byte, F_WRLCK);
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

bool byteIsFree(int descriptor, Byte byte)
{
    struct flock lock = byteLock(byte, F_WRLCK);
    return ::fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK;
}

Error heldBy(LocationUse use, const QString &driveRoot)
{
    return Error{use == LocationUse::Window ? Problem::LocationHeldByWindow : Problem::LocationHeldByRestore,
                 QDir::toNativeSeparators(QDir::cleanPath(driveRoot)), {}};
}

std::optional<LocationUse> holderSeenBy(int descriptor)
{
    if (byteIsFree(descriptor, Held))
        return std::nullopt;
    return byteIsFree(descriptor, WindowMark) ? LocationUse::Restore : LocationUse::Window;
}

} // namespace

Expected<LocationLock> LocationLock::take(const QString &driveRoot, LocationUse use)
{
    const int descriptor = openLockFile(driveRoot);
    if (descriptor < 0)
        return LocationLock(-1);
    LocationLock lock(descriptor);
    // The window's mark first: whoever finds the location held then sees who holds it.
    if (use == LocationUse::Window && !lockByte(descriptor, WindowMark))
        return heldBy(LocationUse::Window, driveRoot);
    // Our own mark does not count for us; a holder that has ended just now is told as a restore.
    if (!lockByte(descriptor, Held))
        return heldBy(holderSeenBy(descriptor).value_or(LocationUse::Restore), driveRoot);
    return lock;
}

Outcome LocationLock::checkFree(const QString &driveRoot)
{
    const int descriptor = openLockFile(driveRoot);
    if (descriptor < 0)
        return Outcome::success();
    const LocationLock probe(descriptor); // closes it
    if (const auto holder = holderSeenBy(descriptor))
        return heldBy(*holder, driveRoot);
    return Outcome::success();
}

LocationLock::LocationLock(LocationLock &&other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

LocationLock &LocationLock::operator=(LocationLock &&other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

LocationLock::~LocationLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace orvex
