// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

namespace orvex {

class FileStore;

// What is wrong with the place named for a backup archive, told before anything is made: a folder
// named in place of the file, or a folder that does not exist.
namespace ArchivePlace {

enum class Use { Write, Read };

Outcome check(const FileStore &files, const QString &archivePath, Use use);

} // namespace ArchivePlace

} // namespace orvex
