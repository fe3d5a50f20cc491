#include "HandOverFiles.h"

#include "core/platform/AppContext.h"

namespace orvex::HandOverFiles {

bool waitUntilVisible(const AppContext &context, const QString &path)
{
    return waitUntilVisible(context.files(), context.waits(), path);
}

bool waitUntilVisible(const FileStore &files, Waits &waits, const QString &path)
{
    for (int poll = 0; poll < MaxPolls && !files.exists(path); ++poll)
        waits.shortWait();
    return files.exists(path);
}

bool publishLine(const AppContext &context, const SettingFile &file, const QString &line)
{
    // Replaced atomically: a reader sees the old line or the new one, never a missing file.
    if (!context.settings().writeLines(file, {line}))
        return false; // already reported by the settings layer
    if (waitUntilVisible(context, file.path))
        return true;
    context.settings().report(QStringLiteral("The file %1 did not appear after it was written.").arg(file.path));
    return false;
}

} // namespace orvex::HandOverFiles
