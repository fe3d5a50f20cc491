// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserConfig.h"

#include "DriveMap.h"
#include "FileStore.h"

#include <QFileInfo>

namespace orvex {

namespace {

const QString DataKey = QStringLiteral("data");
const QString CodePageKey = QStringLiteral("codepage");

// Native paths pass the file layer unchanged; the root is never used.
FileStore nativeFiles()
{
    // The root "/" only satisfies DriveMap's constructor; each path read or written here is
    // already native.
    return FileStore(DriveMap(QStringLiteral("/")));
}

} // namespace

UserConfig readUserConfig(const QString &file)
{
    UserConfig config;
    // Any read failure, whether a missing file or a refused one, falls through to the
    // configuration with both fields empty.
    const auto bytes = nativeFiles().read(file);
    if (!bytes)
        return config;
    // Each line splits at its first '=' only: "data=/srv/a=b" gives key "data" and value
    // "/srv/a=b". A line without '=' gives an empty value, unknown keys are skipped, and a
    // repeated key keeps its last value.
    for (const QString &line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (key == DataKey)
            config.dataLocation = value;
        else if (key == CodePageKey)
            config.codePage = value;
    }
    return config;
}

Outcome writeUserConfig(const QString &file, const UserConfig &config)
{
    FileStore files = nativeFiles();
    // The configuration directory may not exist yet, so its folder is made first; that failure is
    // returned as it is.
    if (const Outcome outcome = files.makePath(QFileInfo(file).absolutePath()); !outcome.ok())
        return outcome;
    // Both keys are always written, even when empty, so an empty choice reads back as empty.
    const QString text = DataKey + QLatin1Char('=') + config.dataLocation + QLatin1Char('\n') + CodePageKey
        + QLatin1Char('=') + config.codePage + QLatin1Char('\n');
    return files.replace(file, text.toUtf8());
}

} // namespace orvex
