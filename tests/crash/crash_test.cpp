// SPDX-License-Identifier: GPL-3.0-or-later
// Crash safety: runs the save paths (scan, output list, record, export) in a child process, kills it
// with SIGKILL at random moments and checks that every file holds exactly its old or its new content,
// and that temporary files of a killed save do not pile up (the next save of the same file removes them).
// Then kills as many restores of a backup (see RestoreKills).
//
//   orvex-crash-test KILLS [SEED]
#include "RestoreKills.h"
#include "SavePaths.h"

#include "core/files/FileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <random>

using namespace orvex;
namespace SavePaths = orvex::crash::SavePaths;

namespace {

QTextStream out(stdout);

struct Round
{
    bool killed = false;
    int filesOld = 0;
    int filesNew = 0;
    int workingCopies = 0; // the working copy holding its source's old bytes
};

class CrashTest
{
public:
    CrashTest(const QString &root, const QString &child, quint32 seed)
        : m_files(DriveMap(root))
        , m_child(child)
        , m_random(seed)
    {
    }

    // A complete run that leaves every file as the generation writes it and no temporary, and how
    // long its saves took.
    bool runToEnd(int generation, QString *problem, qint64 *savingMs = nullptr)
    {
        const auto expected = SavePaths::expectedFiles(m_files, generation);
        if (!start(generation)) {
            *problem = QStringLiteral("the save process did not start");
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        if (!m_process.waitForFinished(-1) || !exitedCleanly()) {
            *problem = QStringLiteral("the save process failed");
            return false;
        }
        if (savingMs)
            *savingMs = timer.elapsed();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (contents(it.key()) != it.value()) {
                *problem = QStringLiteral("%1 does not hold generation %2").arg(it.key()).arg(generation);
                return false;
            }
        }
        return temporariesAtMost(expected.keys(), 0, problem);
    }

    // One round: the child saves generation `generation` and is killed after a random delay.
    bool killRound(int generation, int longestMs, Round *round, QString *problem)
    {
        const auto expected = SavePaths::expectedFiles(m_files, generation);
        QMap<QString, std::optional<QByteArray>> before;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            before.insert(it.key(), contents(it.key()));

        if (!start(generation)) {
            *problem = QStringLiteral("the save process did not start");
            return false;
        }
        const int delay = std::uniform_int_distribution<int>(0, longestMs)(m_random);
        if (!m_process.waitForFinished(delay)) {
            m_process.kill(); // SIGKILL
            m_process.waitForFinished(-1);
            round->killed = true;
        } else if (!exitedCleanly()) {
            *problem = QStringLiteral("the save process failed");
            return false;
        }

        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const std::optional<QByteArray> now = contents(it.key());
            if (now && *now == it.value())
                ++round->filesNew;
            else if (now == before.value(it.key()))
                ++round->filesOld;
            else if (const QString source = SavePaths::workingCopySource(it.key());
                     !source.isEmpty() && now == before.value(source))
                ++round->workingCopies;
            else {
                *problem = QStringLiteral("%1 is neither its old nor its new content").arg(it.key());
                return false;
            }
        }
        for (const auto &[first, then] : SavePaths::replacedInOrder()) {
            if (contents(then) == expected.value(then) && contents(first) != expected.value(first)) {
                *problem = QStringLiteral("%1 changed before %2").arg(then, first);
                return false;
            }
        }
        // A killed save may leave its own temporary; the next save of that file removes it.
        return temporariesAtMost(expected.keys(), expected.size(), problem);
    }

private:
    bool exitedCleanly() const
    {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    // The file's bytes; nullopt when it is missing or unreadable.
    std::optional<QByteArray> contents(const QString &path) const
    {
        const Expected<QByteArray> bytes = m_files.read(path);
        return bytes ? std::optional<QByteArray>(*bytes) : std::nullopt;
    }

    // Returns once the child is about to save.
    bool start(int generation)
    {
        m_process.start(m_child, {m_files.drives().root(), QString::number(generation)});
        return m_process.waitForStarted(-1) && m_process.waitForReadyRead(-1);
    }

    // Counts the files beside the saved ones that are neither saved nor prepared settings.
    bool temporariesAtMost(const QStringList &saved, int allowed, QString *problem) const
    {
        QSet<QString> known, dirs;
        for (const QString &path : saved + SavePaths::fixtures()) {
            const QFileInfo info(m_files.nativePath(path));
            known.insert(info.absoluteFilePath());
            dirs.insert(info.absolutePath());
        }
        int temporaries = 0;
        for (const QString &dir : std::as_const(dirs)) {
            for (const QFileInfo &entry : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (!known.contains(entry.absoluteFilePath()))
                    ++temporaries;
            }
        }
        if (temporaries <= allowed)
            return true;
        *problem = QStringLiteral("%1 temporary files are left, at most %2 may be").arg(temporaries).arg(allowed);
        return false;
    }

    FileStore m_files;
    QString m_child;
    QProcess m_process;
    std::mt19937 m_random;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = qMax(1, args.value(1, QStringLiteral("1000")).toInt());
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt() : std::random_device{}();
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/orvex-crash-child");

    QTemporaryDir root;
    CrashTest test(root.path(), child, seed);
    QString problem;

    // The first generation complete, timed: the kills fall anywhere within the saves.
    qint64 savingMs = 0;
    if (!test.runToEnd(0, &problem, &savingMs)) {
        out << "crash test: the first save did not complete: " << problem << Qt::endl;
        return 1;
    }
    const int longestMs = qMax(2, int(savingMs));

    // A round whose saves finish before the kill counts no kill; a bound keeps a fast disk from
    // looping for ever.
    int kills = 0, generation = 0, filesOld = 0, filesNew = 0, workingCopies = 0;
    while (kills < rounds && generation < rounds * 10) {
        Round round;
        if (!test.killRound(++generation, longestMs, &round, &problem)) {
            out << "crash test: round " << generation << " (seed " << seed << "): " << problem << Qt::endl;
            return 1;
        }
        kills += round.killed;
        filesOld += round.filesOld;
        filesNew += round.filesNew;
        workingCopies += round.workingCopies;
    }
    // A save after all the kills completes and leaves no temporary behind.
    if (!test.runToEnd(generation + 1, &problem)) {
        out << "crash test: the save after the kills did not complete: " << problem << Qt::endl;
        return 1;
    }
    out << "crash test: " << kills << " kills with SIGKILL in " << generation << " rounds; every file old ("
        << filesOld << ") or new (" << filesNew << "), the summary's working copy mid-way " << workingCopies
        << " times; no temporary left after the next save (seed " << seed
        << ")" << Qt::endl;
    if (kills != rounds)
        return 1;

    QTemporaryDir restoreRoot;
    crash::RestoreKills restores(restoreRoot.path(), child, seed);
    if (!restores.calibrate(&problem)) {
        out << "crash test: a restore did not complete: " << problem << Qt::endl;
        return 1;
    }
    int restoreRounds = 0;
    while (restores.kills() < rounds && restoreRounds < rounds * 10) {
        ++restoreRounds;
        if (!restores.round(&problem)) {
            out << "crash test: restore round " << restoreRounds << " (seed " << seed << "): " << problem << Qt::endl;
            return 1;
        }
    }
    out << "crash test: " << restores.kills() << " restores killed with SIGKILL in " << restoreRounds << " rounds, "
        << restores.switchKills() << " of them in the switch-over; the next start left the old practice ("
        << restores.oldInUse() << ") or the restored one (" << restores.newInUse()
        << ") in use, complete, and the replaced one kept whole (seed " << seed << ")" << Qt::endl;
    return restores.kills() == rounds ? 0 : 1;
}
