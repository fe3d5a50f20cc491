// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemFaults.h"

#include <QtGlobal>

#include <cerrno>

namespace orvex {

// Sorts a system error number into the few kinds the program tells apart. Any number not listed, 0
// included, is Unrecognised.
FileFault faultOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    case EACCES:
    case EPERM:
        return FileFault::AccessDenied;
    case EROFS:
        return FileFault::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return FileFault::NotFound;
    case EBUSY:
    case ETXTBSY:
        return FileFault::InUse;
    default:
        return FileFault::Unrecognised;
    }
}

Error systemFailure(Problem what, const QString &path, int systemError)
{
    // The detail is Qt's text for the error number, so the message gives the system's reason
    // beside the path.
    return Error{what, path, qt_error_string(systemError), faultOf(systemError)};
}

} // namespace orvex
