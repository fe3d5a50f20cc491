// SPDX-License-Identifier: GPL-3.0-or-later
// Backing up a practice of 200 clients with 30 measurements each, against copying the same bytes
// into one file with plain POSIX calls (goal: at most three times the copy). The backup flushes its
// archive to the disk; the copy is timed both without and with that flush. The encrypted backup is
// timed beside the unencrypted one.
#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeFolders.h"
#include "support/GeneratedPractice.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// One practice for the whole run, generated outside the timed loops.
struct Practice
{
    orvex::test::TestEnvironment env;
    QTemporaryDir out;
    QStringList nativeFiles;
    qint64 bytes = 0;

    Practice()
    {
        orvex::test::generatePractice(env, 200, 30);
        for (const QString &root : orvex::PracticeFolders::backupRoots(env.files())) {
            const QString rootPath = orvex::PracticeFolders::programPath(root);
            for (const QString &file : env.files().tree(rootPath).files) {
                nativeFiles << env.files().nativePath(rootPath) + QLatin1Char('/') + file;
                bytes += QFileInfo(nativeFiles.last()).size();
            }
        }
    }
};

Practice &practice()
{
    static Practice generated;
    return generated;
}

void backUpPractice(benchmark::State &state, const std::optional<QString> &passphrase)
{
    Practice &p = practice();
    const QString archive = p.out.filePath(QStringLiteral("practice.zip"));
    for (auto _ : state) {
        if (!orvex::PracticeBackup::write(p.env.files(), p.env.clock, archive, passphrase))
            state.SkipWithError("the backup failed");
    }
    state.SetBytesProcessed(state.iterations() * p.bytes);
    state.counters["MB"] = double(p.bytes) / 1e6;
    state.counters["archiveMB"] = double(QFileInfo(archive).size()) / 1e6;
}

void BM_BackupPractice(benchmark::State &state)
{
    backUpPractice(state, std::nullopt);
}
BENCHMARK(BM_BackupPractice)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same encrypted, every entry with AES-256 (goal: at most 1.3 times the unencrypted backup).
void BM_BackupPracticeEncrypted(benchmark::State &state)
{
    backUpPractice(state, QStringLiteral("a passphrase of the benchmark"));
}
BENCHMARK(BM_BackupPracticeEncrypted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bytes copied into one file, left in the system's cache (inCache) or, as the backup leaves its
// archive, flushed to the disk before the copy counts as done.
void copyPracticeBytes(benchmark::State &state, bool toDisk)
{
    Practice &p = practice();
    const QByteArray target = p.out.filePath(QStringLiteral("copy.bin")).toLocal8Bit();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (const QString &file : std::as_const(p.nativeFiles)) {
            const int in = ::open(file.toLocal8Bit().constData(), O_RDONLY);
            for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;) {
                if (::write(out, buffer.data(), size_t(n)) != n)
                    state.SkipWithError("the copy failed");
            }
            ::close(in);
        }
        if (toDisk && ::fsync(out) != 0)
            state.SkipWithError("the copy did not reach the disk");
        ::close(out);
    }
    state.SetBytesProcessed(state.iterations() * p.bytes);
    state.counters["MB"] = double(p.bytes) / 1e6;
}

void BM_CopyPracticeBytes(benchmark::State &state)
{
    copyPracticeBytes(state, false);
}
BENCHMARK(BM_CopyPracticeBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyPracticeBytesToDisk(benchmark::State &state)
{
    copyPracticeBytes(state, true);
}
BENCHMARK(BM_CopyPracticeBytesToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
