// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupTexts.h"

#include "PracticeRestore.h"
#include "core/files/FileStore.h"
#include "core/text/Catalogue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/MessageNumbers.h"

namespace orvex::BackupTexts {

namespace {

QString text(int index, int language)
{
    return Catalogue::instance().text(index, language);
}

} // namespace

QString backupDone(const QString &archivePath, const Manifest &manifest, bool encrypted, int language)
{
    const QString done = text(Msg::BackupDone, language).arg(archivePath).arg(manifest.clients).arg(manifest.measurements);
    return encrypted ? done : done + QLatin1Char(' ') + text(Msg::BackupDoneUnencrypted, language);
}

QString restoreSummary(const FileStore &files, const RestorePlan &plan, int language)
{
    QStringList lines{text(Msg::RestoreHolds, language)
                          .arg(LocaleFormat::dateTime(plan.manifest.created))
                          .arg(plan.counts.clients)
                          .arg(plan.counts.measurements)};
    QStringList replaced, kept;
    for (const FolderSwitch &folder : plan.folders) {
        if (files.exists(folder.live)) {
            replaced << QStringLiteral("  ") + folder.live;
            kept << QStringLiteral("  ") + folder.kept;
        }
    }
    if (!replaced.isEmpty())
        lines << QString() << text(Msg::RestoreReplaces, language) << replaced << QString()
              << text(Msg::RestoreKeeps, language) << kept;
    return lines.join(QLatin1Char('\n'));
}

} // namespace orvex::BackupTexts
