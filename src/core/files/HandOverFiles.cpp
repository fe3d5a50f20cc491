// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOverFiles.h"

#include "Settings.h"
#include "core/platform/Waits.h"

namespace orvex::HandOverFiles {

bool waitUntilVisible(const FileStore &files, Waits &waits, const QString &path)
{
    for (int poll = 0; poll < MaxPolls && !files.exists(path); ++poll)
        waits.shortWait();
    return files.exists(path);
}

bool publishLine(Settings &settings, Waits &waits, const SettingFile &file, const QString &line)
{
    // Replaced atomically: a reader sees the old line or the new one, never a missing file.
    if (!settings.writeLines(file, {line}))
        return false;
    if (waitUntilVisible(settings.files(), waits, file.path))
        return true;
    settings.report({Problem::FileNotVisible, file.path, QString()});
    return false;
}

} // namespace orvex::HandOverFiles
