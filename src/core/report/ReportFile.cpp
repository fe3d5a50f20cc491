// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFile.h"

#include "core/export/ExportNames.h"
#include "core/files/FileStore.h"
#include "core/files/Settings.h"
#include "core/platform/Clock.h"
#include "core/text/LocaleFormat.h"

namespace orvex {

namespace {

const QString ProtocolExtension = QStringLiteral(".txt");
const QString ReportExtension = QStringLiteral(".pdf");

} // namespace

Expected<QString> reportPath(FileStore &files, const Settings &settings, const Clock &clock,
                             const QString &exportSubdir, const QString &recordBaseName)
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
    const QString tag = ExportNames::dateTag(LocaleFormat::shortDate(clock.now().date()),
                                             settings.flag(Setting::YearFirst));
    QString name = ExportNames::scanProtocolName(recordBaseName, tag);
    name.chop(ProtocolExtension.size());
    return directories->protocol + name + ReportExtension;
}

} // namespace orvex
