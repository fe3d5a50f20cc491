// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacementGroup.h"

#include "AtomicSave.h"
#include "FileStore.h"
#include "SystemFaults.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

// The new content of one file of a group, in its temporary beside the file until it replaces it.
// The faults are asked on the thread that drives the group, never on a helper thread.
class PendingReplacement
{
public:
    // A link is followed, as by the single-file replace: the file it leads to is replaced.
    PendingReplacement(const QString &path, const QString &native, WriteFaults *faults)
        : m_path(path)
        , m_native(native)
        , m_faults(faults)
        , m_target(QFileInfo(native).isSymLink() ? QFileInfo(native).symLinkTarget() : native)
    {
    }
    PendingReplacement(const PendingReplacement &) = delete;
    PendingReplacement &operator=(const PendingReplacement &) = delete;
    ~PendingReplacement()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        releaseReplaced();
    }

    // Creates the temporary as the single-file replace does. Stale temporaries of the file go first,
    // from the directory the temporary is made in, which a link may lead elsewhere.
    Outcome create()
    {
        AtomicSave::removeStaleTemporaries(m_target);
        QByteArray name;
        const int error = attemptStep(m_faults, DiskStep::Create, m_native,
                                      [&] { return AtomicSave::createTemporary(m_target, name, m_descriptor); });
        if (m_descriptor >= 0)
            m_temporary = name;
        return outcome(error);
    }

    // Writes the content and starts its writing to the disk without waiting for it.
    Outcome write(const char *data, qint64 length)
    {
        const int error = attemptStep(m_faults, DiskStep::Write, m_native,
                                      [&] { return AtomicSave::writeAll(m_descriptor, data, length); });
        if (error)
            return failure(error);
#ifdef Q_OS_LINUX
        ::sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        return Outcome::success();
    }

    // The sync in three parts, so that the one in the middle can run beside the others' on a thread of
    // its own: whether the faults refuse it, the sync and close, and the outcome of both.
    void askSync() { m_syncError = attemptStep(m_faults, DiskStep::Sync, m_native, [] { return 0; }); }
    void sync()
    {
        if (!m_syncError && ::fsync(m_descriptor) != 0)
            m_syncError = errno;
        m_closeError = ::close(m_descriptor) == 0 ? 0 : errno;
        m_descriptor = -1;
    }
    Outcome synced()
    {
        if (m_syncError)
            return failure(m_syncError);
        return outcome(attemptStep(m_faults, DiskStep::Close, m_native, [&] { return m_closeError; }));
    }

    Outcome commit()
    {
        // The file replaced stays open until it is released: freeing its blocks can take the disk a
        // while, and nothing waits for that once every file of the group is replaced.
        const QByteArray target = QFile::encodeName(m_target);
        m_replaced = ::open(target.constData(), O_PATH | O_CLOEXEC);
        const int error = attemptStep(m_faults, DiskStep::Rename, m_native, [&] {
            return ::rename(m_temporary.constData(), target.constData()) == 0 ? 0 : errno;
        });
        if (error)
            return failure(error);
        m_temporary.clear();
        return Outcome::success();
    }

    // Puts the new name in the file's folder on the disk, with those of the group's other files there.
    Outcome syncDirectory()
    {
        return outcome(attemptStep(m_faults, DiskStep::DirectorySync, m_native,
                                   [&] { return AtomicSave::syncDirectory(directory()); }));
    }
    QString directory() const { return QFileInfo(m_target).absolutePath(); }

    void releaseReplaced()
    {
        if (m_replaced >= 0)
            ::close(m_replaced);
        m_replaced = -1;
    }
    // The replaced file's descriptor, which the caller now closes; -1 when there is none.
    int takeReplaced() { return std::exchange(m_replaced, -1); }

private:
    Error failure(int systemError) const { return systemFailure(Problem::FileUnwritable, m_path, systemError); }
    Outcome outcome(int systemError) const { return systemError ? Outcome(failure(systemError)) : Outcome::success(); }

    QString m_path;
    QString m_native;
    WriteFaults *m_faults;
    QString m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
    int m_replaced = -1;
    int m_syncError = 0;
    int m_closeError = 0;
};

namespace {

// Runs work(each) for every one of the group at once, the last on this thread, and waits for all:
// the disk serves the files' syncs together instead of one after the other.
template<typename Work>
void sideBySide(const std::vector<std::unique_ptr<PendingReplacement>> &group, const Work &work)
{
    std::vector<std::thread> helpers;
    for (size_t i = 0; i + 1 < group.size(); ++i) {
        PendingReplacement *each = group[i].get();
        try {
            helpers.emplace_back([each, &work] { work(*each); });
        } catch (const std::system_error &) {
            work(*each); // no thread to spare: in turn then
        }
    }
    if (!group.empty())
        work(*group.back());
    for (std::thread &helper : helpers)
        helper.join();
}

// The replaced files are let go of on a thread of their own, which nobody waits for: their content is
// no longer reachable, and freeing their blocks is the disk's own housekeeping.
void releaseInBackground(const std::vector<std::unique_ptr<PendingReplacement>> &group)
{
    std::vector<int> replaced;
    for (const auto &each : group) {
        if (const int descriptor = each->takeReplaced(); descriptor >= 0)
            replaced.push_back(descriptor);
    }
    if (replaced.empty())
        return;
    const auto release = [](const std::vector<int> &descriptors) {
        for (const int descriptor : descriptors)
            ::close(descriptor);
    };
    try {
        std::thread(release, replaced).detach(); // a copy: kept here should the thread not start
    } catch (const std::system_error &) {
        release(replaced); // no thread to spare: here then
    }
}

} // namespace

ReplacementGroup::ReplacementGroup(FileStore &files)
    : m_files(files)
{
}

ReplacementGroup::~ReplacementGroup() = default;

Outcome ReplacementGroup::add(const QString &path, const QByteArray &bytes)
{
    return add(path, bytes.constData(), bytes.size());
}

Outcome ReplacementGroup::add(const QString &path, const char *data, qint64 length)
{
    const QString native = m_files.nativePath(path);
    auto &replacement = m_pending.emplace_back(std::make_unique<PendingReplacement>(path, native, m_files.m_writeFaults));
    if (const Outcome outcome = replacement->create(); !outcome.ok())
        return outcome;
    return replacement->write(data, length);
}

Outcome ReplacementGroup::commit()
{
    const auto pending = std::move(m_pending);
    m_pending.clear();
    for (const auto &replacement : pending)
        replacement->askSync();
    sideBySide(pending, [](PendingReplacement &each) { each.sync(); });
    for (const auto &replacement : pending) {
        if (const Outcome synced = replacement->synced(); !synced.ok())
            return synced;
    }
    Outcome committed = Outcome::success();
    std::vector<PendingReplacement *> renamed;
    for (const auto &replacement : pending) {
        committed = replacement->commit();
        if (!committed.ok())
            break;
        renamed.push_back(replacement.get());
    }
    // One sync a folder: the new names of the files renamed into it go to the disk together.
    QSet<QString> synced;
    for (PendingReplacement *replacement : renamed) {
        if (synced.contains(replacement->directory()))
            continue;
        synced.insert(replacement->directory());
        if (const Outcome outcome = replacement->syncDirectory(); !outcome.ok() && committed.ok())
            committed = outcome;
    }
    releaseInBackground(pending);
    return committed;
}

} // namespace orvex
