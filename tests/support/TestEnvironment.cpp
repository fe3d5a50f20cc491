// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include "core/files/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace orvex::test {

// qFatal ends the process at once, reporting the error's path and detail rather than letting later
// steps run on a half-prepared drive.
void require(const Outcome &outcome)
{
    if (!outcome.ok())
        qFatal("a step of the preparation failed: %s (%s)", qPrintable(outcome.error().path),
               qPrintable(outcome.error().detail));
}

TestEnvironment::TestEnvironment()
    : clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0)))
{
    // A fixed start time and seed give every run the same clock and generated values.
    random.seed(12345);
    m_context = std::make_unique<AppContext>(DriveMap(m_dir.path()), clock, random, waits, dialogs);
    m_context->settings().setObserver(&problems);
}

void TestEnvironment::put(const QString &path, const QByteArray &bytes)
{
    const QString native = files().nativePath(path);
    // Parent folders are made first, so a file can be put in a folder that does not exist yet.
    QDir().mkpath(QFileInfo(native).path());
    QFile file(native);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void TestEnvironment::putLines(const QString &path, const QStringList &lines)
{
    put(path, CodePage::encodeLines(lines));
}

QByteArray TestEnvironment::get(const QString &path) const
{
    QFile file(files().nativePath(path));
    // A missing file reads as no bytes, like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> TestEnvironment::snapshot() const
{
    QMap<QString, QByteArray> files;
    const QDir root(m_dir.path());
    // Only files are listed, so an empty folder leaves no entry.
    QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(root.relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

} // namespace orvex::test
