// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacementGroup.h"

#include "AtomicSave.h"
#include "FileStore.h"
#include "SystemFaults.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

// The new content of one file of a group, in its temporary beside the file until it replaces it.
class PendingReplacement
{
public:
    // A link is followed, as by the single-file replace: the file it leads to is replaced.
    PendingReplacement(const QString &path, const QString &native, int refusal)
        : m_path(path)
        , m_refusal(refusal)
        , m_target(QFile::encodeName(QFileInfo(native).isSymLink() ? QFileInfo(native).symLinkTarget() : native))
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

    // Creates the temporary under the name the single-file replace uses, with the permissions a new
    // file gets, or those of the file it replaces. Stale temporaries of the file go first, from the
    // directory the temporary is made in, which a link may lead elsewhere.
    Outcome create()
    {
        AtomicSave::removeStaleTemporaries(QFile::decodeName(m_target));
        constexpr int Attempts = 100;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const QByteArray name = QFile::encodeName(AtomicSave::temporaryName(QFile::decodeName(m_target)));
            m_descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0) {
                m_temporary = name;
                struct stat old;
                if (::stat(m_target.constData(), &old) == 0 && ::fchmod(m_descriptor, old.st_mode & 07777) != 0)
                    return failure(errno);
                // A refusal the tests inject comes once the temporary exists, as the system's would.
                if (m_refusal)
                    return failure(m_refusal);
                return Outcome::success();
            }
            if (errno != EEXIST)
                return failure(errno);
        }
        return failure(EEXIST);
    }

    // Writes the content and starts its writing to the disk without waiting for it.
    Outcome write(const char *data, qint64 length)
    {
        if (const int error = AtomicSave::writeAll(m_descriptor, data, length))
            return failure(error);
#ifdef Q_OS_LINUX
        ::sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        return Outcome::success();
    }

    void sync()
    {
        const bool synced = ::fsync(m_descriptor) == 0;
        const int syncError = errno;
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        if (!synced || closed != 0)
            m_syncFailure = failure(synced ? errno : syncError);
    }
    const std::optional<Error> &syncFailure() const { return m_syncFailure; }

    Outcome commit()
    {
        // The file replaced stays open until it is released: freeing its blocks can take the disk a
        // while, and nothing waits for that once every file of the group is replaced.
        m_replaced = ::open(m_target.constData(), O_PATH | O_CLOEXEC);
        if (::rename(m_temporary.constData(), m_target.constData()) != 0)
            return failure(errno);
        m_temporary.clear();
        return Outcome::success();
    }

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

    QString m_path;
    int m_refusal = 0;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
    int m_replaced = -1;
    std::optional<Error> m_syncFailure;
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
    auto &replacement =
        m_pending.emplace_back(std::make_unique<PendingReplacement>(path, native, m_files.injectedError(native)));
    if (const Outcome outcome = replacement->create(); !outcome.ok())
        return outcome;
    return replacement->write(data, length);
}

Outcome ReplacementGroup::commit()
{
    const auto pending = std::move(m_pending);
    m_pending.clear();
    sideBySide(pending, [](PendingReplacement &each) { each.sync(); });
    for (const auto &replacement : pending) {
        if (replacement->syncFailure())
            return *replacement->syncFailure();
    }
    Outcome committed = Outcome::success();
    for (const auto &replacement : pending) {
        committed = replacement->commit();
        if (!committed.ok())
            break;
    }
    releaseInBackground(pending);
    return committed;
}

} // namespace orvex
