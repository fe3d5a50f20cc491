// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFile.h"

#include "core/export/ExportNames.h"
#include "core/files/FileStore.h"
#include "core/files/Settings.h"

namespace orvex {

namespace {

const QString ReportExtension = QStringLiteral(".pdf");
// Hyphens rather than colons: the companion programs' file system allows none.
const QString MeasuredFormat = QStringLiteral("yyyy-MM-dd HH-mm");

} // namespace

// The export directory setting is read only when its flag is on; otherwise ExportNames gets
// nullopt. Each directory in toCreate is made in turn, and the first failure is returned before
// any path exists. The name is the protocol directory, then the record's base name, a space, the
// measured time to the minute and ".pdf".
Expected<QString> reportPath(FileStore &files, const Settings &settings, const QString &exportSubdir,
                             const QString &recordBaseName, const QDateTime &measured)
{
    std::optional<QString> baseLine;
    if (settings.flag(Setting::ExportDir))
        baseLine = settings.line(Setting::ExportDir);
    const auto directories = ExportNames::directories(baseLine, exportSubdir, settings.flag(Setting::ExportSubdirs));
    if (!directories)
        return directories.error();
    for (const QString &directory : directories->toCreate) {
        if (const Outcome outcome = files.makePath(directory); !outcome.ok())
            return outcome.error();
    }
    return directories->protocol + recordBaseName + QLatin1Char(' ') + measured.toString(MeasuredFormat)
        + ReportExtension;
}

} // namespace orvex
