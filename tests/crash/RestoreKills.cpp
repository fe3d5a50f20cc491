// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreKills.h"

#include "RestoreRounds.h"

#include "core/backup/RestoreJournal.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

#include <signal.h>

namespace orvex::crash {

namespace {

// The two generations the rounds restore in turn, each over the other.
constexpr int FirstGeneration = 1;
constexpr int SecondGeneration = 2;

const QString StagedSuffix = QStringLiteral("-restoring");

QString archiveName(int generation)
{
    return QStringLiteral("generation-%1.zip").arg(generation);
}

} // namespace

RestoreKills::RestoreKills(const QString &root, const QString &child, quint32 seed)
    : m_files(DriveMap(root))
    , m_child(child)
    , m_random(seed)
{
}

bool RestoreKills::calibrate(QString *problem)
{
    for (const int generation : {FirstGeneration, SecondGeneration}) {
        if (!RestoreRounds::writeArchive(m_archives.filePath(archiveName(generation)), generation)) {
            *problem = QStringLiteral("no backup of generation %1").arg(generation);
            return false;
        }
    }
    RestoreRounds::writePractice(m_files, m_generationInUse);
    // Timed with no kill: the whole restore, then its switch-over alone.
    bool killed = false;
    for (const bool atSwitch : {false, true}) {
        const int restored = m_generationInUse == FirstGeneration ? SecondGeneration : FirstGeneration;
        if (!runChild(restored, atSwitch, -1, &killed, problem))
            return false;
        (atSwitch ? m_switchUs : m_wholeUs) = qMax<qint64>(1, m_lastRunUs);
        if (!checkNextStart(restored, problem))
            return false;
    }
    return true;
}

bool RestoreKills::round(QString *problem)
{
    const bool atSwitch = std::bernoulli_distribution(0.5)(m_random);
    const qint64 delayUs = std::uniform_int_distribution<qint64>(0, atSwitch ? m_switchUs : m_wholeUs)(m_random);
    const int restored = m_generationInUse == FirstGeneration ? SecondGeneration : FirstGeneration;
    bool killed = false;
    if (!runChild(restored, atSwitch, delayUs, &killed, problem))
        return false;
    m_kills += killed;
    m_switchKills += killed && atSwitch;
    return checkNextStart(restored, problem);
}

// Runs a restore of the generation and kills it delayUs after it starts or, atSwitch, after it is
// let go into its switch-over; a negative delay lets it finish. Either way m_lastRunUs times it.
bool RestoreKills::runChild(int generation, bool atSwitch, qint64 delayUs, bool *killed, QString *problem)
{
    *killed = false;
    m_process.start(m_child, {QStringLiteral("restore"), m_files.drives().root(),
                              m_archives.filePath(archiveName(generation))});
    if (!m_process.waitForStarted(-1) || !m_process.waitForReadyRead(-1) || !m_process.readLine().startsWith("ready")) {
        *problem = QStringLiteral("the restore process did not start");
        return false;
    }
    if (atSwitch) {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(-1)) {
        }
        if (!m_process.readLine().startsWith("switching")) {
            *problem = QStringLiteral("the restore failed before its switch-over");
            return false;
        }
    }
    // Lets the switch-over go: at once, or when the restore reaches it.
    m_process.write("go\n");
    m_process.waitForBytesWritten(-1);
    QElapsedTimer timer;
    timer.start();
    if (delayUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        // Until the process is waited for, its id stays its own even when it has ended.
        ::kill(pid_t(m_process.processId()), SIGKILL);
    }
    m_process.waitForFinished(-1);
    m_lastRunUs = timer.nsecsElapsed() / 1000;
    if (m_process.exitStatus() == QProcess::CrashExit) {
        *killed = true;
        return true;
    }
    if (m_process.exitCode() != 0) {
        *problem = QStringLiteral("the restore failed");
        return false;
    }
    return true;
}

// The next start: it completes or drops what the restore left, before any data is used.
bool RestoreKills::checkNextStart(int restored, QString *problem)
{
    if (const Outcome finished = RestoreJournal::finishInterrupted(m_files); !finished.ok()) {
        *problem = QStringLiteral("the next start failed on %1").arg(finished.error().path);
        return false;
    }
    if (m_files.exists(RestoreJournal::Path)) {
        *problem = QStringLiteral("the journal is left after the next start");
        return false;
    }
    for (const QString &live : RestoreRounds::liveFolders()) {
        if (m_files.exists(live + StagedSuffix)) {
            *problem = QStringLiteral("%1 is left after the next start").arg(live + StagedSuffix);
            return false;
        }
    }
    const RestoreRounds::Contents inUse = RestoreRounds::contents(m_files, RestoreRounds::liveFolders());
    const QStringList kept = RestoreRounds::keptFolders(m_files);
    if (inUse == RestoreRounds::expectedContents(m_generationInUse)) {
        ++m_oldInUse;
        if (!kept.isEmpty()) {
            *problem = QStringLiteral("the old data is in use, yet %1 was kept").arg(kept.first());
            return false;
        }
        return true;
    }
    const RestoreRounds::Contents restoredContents = RestoreRounds::expectedContents(restored);
    if (inUse != restoredContents) {
        const RestoreRounds::Contents old = RestoreRounds::expectedContents(m_generationInUse);
        QStringList folders;
        for (qsizetype i = 0; i < inUse.size(); ++i) {
            const char *state = inUse.at(i) == old.at(i) ? " old" : inUse.at(i) == restoredContents.at(i) ? " new" : " neither";
            folders << RestoreRounds::liveFolders().at(i) + QLatin1String(state);
        }
        *problem = QStringLiteral("the data in use is neither the old practice nor the restored one: %1")
                       .arg(folders.join(QStringLiteral(", ")));
        return false;
    }
    ++m_newInUse;
    // The replaced practice is kept whole, then removed as its user would once satisfied.
    if (RestoreRounds::contents(m_files, kept) != RestoreRounds::expectedContents(m_generationInUse)) {
        *problem = QStringLiteral("the replaced data is not kept whole (%1)").arg(kept.join(QStringLiteral(", ")));
        return false;
    }
    for (const QString &folder : kept) {
        if (!m_files.removeTree(folder).ok()) {
            *problem = QStringLiteral("the replaced data cannot be removed (%1)").arg(folder);
            return false;
        }
    }
    m_generationInUse = restored;
    return true;
}

} // namespace orvex::crash
