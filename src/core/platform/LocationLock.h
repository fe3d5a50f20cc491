// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Error.h"

#include <QString>

namespace orvex {

// What holds a data location. The window and a restore each need it alone: a restore under an open
// window would be written over by the window's next save. A backup only reads, so it takes nothing.
enum class LocationUse { Window, Restore };

// The advisory lock of a data location, on a file of our own in its drive root. The system drops it
// with the process, so a crash never leaves the location held. Held for the object's lifetime.
class LocationLock
{
public:
    static const QString FileName;

    // Takes the location at the drive root for the use. Refused with LocationHeldByWindow or
    // LocationHeldByRestore, naming the drive root. A location where the lock file cannot be made (a
    // read-only one) cannot be changed either: it is taken without a lock.
    static Expected<LocationLock> take(const QString &driveRoot, LocationUse use);
    // Whether the location is free now, taking nothing; refused as take() is.
    static Outcome checkFree(const QString &driveRoot);

    LocationLock(LocationLock &&other) noexcept;
    LocationLock &operator=(LocationLock &&other) noexcept;
    LocationLock(const LocationLock &) = delete;
    LocationLock &operator=(const LocationLock &) = delete;
    ~LocationLock();

private:
    explicit LocationLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

} // namespace orvex
