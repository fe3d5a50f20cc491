// SPDX-License-Identifier: GPL-3.0-or-later
#include "RestoreRounds.h"

#include "core/backup/PracticeBackup.h"
#include "core/backup/PracticeRestore.h"
#include "core/files/AtomicSave.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/platform/Clock.h"
#include "core/results/ResultsFile.h"

#include <QDir>
#include <QTemporaryDir>

namespace orvex::crash::RestoreRounds {

namespace {

// Functions, not constants: the directory constants they build on are initialised in another unit.
QString registerDir() { return QStringLiteral("C:\\OrvexRegister"); }

const QString KeptInfix = QStringLiteral("-before-restore-");
// The archives are encrypted, as a practitioner's are: the kills land in decryption too.
QString passphrase() { return QStringLiteral("crash rounds passphrase"); }

// A practice the rounds cannot set up makes every later check meaningless.
void mustWrite(const Outcome &outcome)
{
    if (!outcome.ok())
        qFatal("the practice of the restore rounds cannot be written");
}

} // namespace

QStringList liveFolders()
{
    return {Dirs::Data, Dirs::Therapy, registerDir()};
}

void writePractice(FileStore &files, int generation)
{
    const QByteArray mark = QByteArray::number(generation);
    mustWrite(files.makePath(Dirs::ClientData));
    mustWrite(files.replaceLines(Setting::RegisterDir.path, {registerDir() + QLatin1Char('\\')}));
    // A results file of its own name in each generation, so that a mixture also shows in the names.
    mustWrite(files.replace(ResultsFile::pathFor(QStringLiteral("19800000%1").arg(generation)),
                            QByteArray(4096 + generation % 97, char('a' + generation % 26))));
    mustWrite(files.replace(ResultsFile::pathFor(QStringLiteral("198100000")), mark.repeated(1000)));
    mustWrite(files.makePath(Dirs::Therapy + QStringLiteral("\\Protocol")));
    mustWrite(files.replace(Dirs::Therapy + QStringLiteral("\\Protocol\\Client %1.txt").arg(generation), mark));
    mustWrite(files.makePath(registerDir()));
    mustWrite(files.replace(registerDir() + QStringLiteral("\\Client 01011980.txt"), "register " + mark));
}

bool writeArchive(const QString &archive, int generation)
{
    QTemporaryDir scratch;
    FileStore files{DriveMap(scratch.path())};
    writePractice(files, generation);
    const SystemClock clock;
    return bool(PracticeBackup::write(files, clock, archive, passphrase()));
}

bool restore(FileStore &files, const QString &archive, const std::function<void()> &beforeSwitch)
{
    const SystemClock clock;
    const Expected<RestorePlan> plan = PracticeRestore::prepare(files, clock, archive, passphrase());
    if (!plan)
        return false;
    beforeSwitch();
    return PracticeRestore::commit(files, *plan).ok();
}

Contents contents(const FileStore &files, const QStringList &folders)
{
    // The date of the last backup is the restore's own note in the data folder, written after the
    // switch; a kill while it is written may leave its temporary, which its next save removes.
    const QString lastBackup = Setting::LastBackup.path.mid(Dirs::Data.size() + 1);
    Contents all;
    for (const QString &folder : folders) {
        QMap<QString, QByteArray> one;
        const FileStore::Tree tree = files.tree(folder);
        for (const QString &dir : tree.dirs)
            one.insert(dir + QLatin1Char('/'), {});
        for (const QString &file : tree.files) {
            if (file.compare(lastBackup, Qt::CaseInsensitive) == 0 || AtomicSave::isTemporaryOf(file, lastBackup))
                continue;
            const QString path = folder + QLatin1Char('\\') + QString(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
            const Expected<QByteArray> bytes = files.read(path);
            one.insert(file, bytes ? *bytes : QByteArray("(unreadable)"));
        }
        all << one;
    }
    return all;
}

Contents expectedContents(int generation)
{
    QTemporaryDir scratch;
    FileStore files{DriveMap(scratch.path())};
    writePractice(files, generation);
    return contents(files, liveFolders());
}

QStringList keptFolders(const FileStore &files)
{
    QStringList kept;
    for (const QString &live : liveFolders()) {
        const int slash = live.lastIndexOf(QLatin1Char('\\'));
        const QString parent = live.left(slash + 1);
        const QString prefix = live.mid(slash + 1) + KeptInfix;
        const QDir dir(files.nativePath(parent));
        for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (name.startsWith(prefix, Qt::CaseInsensitive))
                kept << parent + name;
        }
    }
    return kept;
}

} // namespace orvex::crash::RestoreRounds
