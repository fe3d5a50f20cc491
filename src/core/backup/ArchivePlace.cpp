// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivePlace.h"

#include "core/files/FileStore.h"

#include <QDir>
#include <QFileInfo>

namespace orvex::ArchivePlace {

// The checks run in this order: the name is a folder, then its parent folder is missing, then, for
// reading only, the file is missing. For writing, a file that does not exist yet in an existing
// folder passes.
Outcome check(const FileStore &files, const QString &archivePath, Use use)
{
    // absoluteFilePath resolves a relative name, so the error messages show a full path in the
    // platform's separators.
    const QString native = QFileInfo(files.nativePath(archivePath)).absoluteFilePath();
    if (QFileInfo(native).isDir())
        return Error{Problem::ArchiveIsFolder, QDir::toNativeSeparators(native), {}};
    const QString folder = QFileInfo(native).absolutePath();
    if (!QFileInfo(folder).isDir())
        return Error{Problem::FolderMissing, QDir::toNativeSeparators(folder), {}};
    if (use == Use::Read && !QFileInfo::exists(native))
        return Error{Problem::FileUnreadable, QDir::toNativeSeparators(native), {}, FileFault::NotFound};
    return Outcome::success();
}

} // namespace orvex::ArchivePlace
