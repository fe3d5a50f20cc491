// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupTexts.h"

#include "PracticeRestore.h"
#include "RestoreComparison.h"
#include "core/files/FileStore.h"
#include "core/text/Catalogue.h"
#include "core/text/LocaleFormat.h"
#include "core/text/MessageNumbers.h"
#include "core/text/PluralForms.h"

namespace orvex::BackupTexts {

namespace {

// Shorthands that fetch catalogue text and counted plural forms in the requested language.
QString text(int index, int language)
{
    return Catalogue::instance().text(index, language);
}

QString clients(int count, int language)
{
    return PluralForms::counted(count, Msg::CountClients, language);
}

QString measurements(int count, int language)
{
    return PluralForms::counted(count, Msg::CountMeasurements, language);
}

} // namespace

// BackupDone takes its three arguments in this order: the path, the client count, the measurement
// count. The unencrypted note is appended after one space only when encrypted is false.
QString backupDone(const QString &archivePath, const Manifest &manifest, bool encrypted, int language)
{
    const QString done = text(Msg::BackupDone, language)
                             .arg(archivePath, clients(manifest.clients, language),
                                  measurements(manifest.measurements, language));
    return encrypted ? done : done + QLatin1Char(' ') + text(Msg::BackupDoneUnencrypted, language);
}

// The lines are built in this order: what the backup holds (its creation time and the plan's
// counts), what the practice holds now, the clients missing from the backup, and finally the
// folders replaced and kept. A blank line separates each later section, and all lines are joined
// with newlines.
QString restoreSummary(const FileStore &files, const RestorePlan &plan, int language)
{
    const QString indent = QStringLiteral("  ");
    QStringList lines{text(Msg::RestoreHolds, language)
                          .arg(LocaleFormat::dateTime(plan.manifest.created), clients(plan.counts.clients, language),
                               measurements(plan.counts.measurements, language))};
    const RestoreComparison comparison = RestoreComparison::of(files, plan);
    lines << text(Msg::RestoreNowHolds, language)
                 .arg(clients(comparison.now.clients, language), measurements(comparison.now.measurements, language));
    // This section appears only when the comparison finds clients that the backup lacks; each is
    // listed with its measurement count.
    if (!comparison.notInBackup.isEmpty()) {
        lines << QString() << text(Msg::RestoreNotInBackup, language);
        for (const RestoreComparison::Client &client : comparison.notInBackup)
            lines << indent + client.name + QStringLiteral(": ") + measurements(client.measurements, language);
    }
    QStringList replaced, kept;
    for (const FolderSwitch &folder : plan.folders) {
        // Only folders that exist now are listed, because a folder that does not exist yet
        // replaces nothing. Each replaced path is added together with its kept path, so the two
        // lists stay parallel entry by entry.
        if (files.exists(folder.live)) {
            replaced << indent + files.drives().shownPath(folder.live);
            kept << indent + files.drives().shownPath(folder.kept);
        }
    }
    // Both headings and both lists appear together, or not at all.
    if (!replaced.isEmpty())
        lines << QString() << text(Msg::RestoreReplaces, language) << replaced << QString()
              << text(Msg::RestoreKeeps, language) << kept;
    return lines.join(QLatin1Char('\n'));
}

} // namespace orvex::BackupTexts
