// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientDeletion.h"

#include "ClientNames.h"
#include "CurrentClient.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"

namespace orvex {

namespace {

bool samePath(const QString &a, const QString &b)
{
    // Paths match without regard to case, so "Smith.txt" and "SMITH.TXT" count as the same file.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ClientDeletion::ClientDeletion(const ProcedureServices &services, const CurrentClient &client)
    : m_services(services)
    , m_client(client)
{
}

bool ClientDeletion::isCurrent(const QString &recordPath) const
{
    return samePath(recordPath, m_client.recordPath());
}

Expected<QStringList> ClientDeletion::filesOf(const QString &chosen, const QString &recordBaseName,
                                              const QString &resultsBaseName) const
{
    // Built from the register directory and the base name the record gives, so it can be set
    // against the path that was chosen.
    const QString recordPath = m_client.registerDirectory() + recordBaseName + QStringLiteral(".txt");
    if (!isSafeFileName(recordBaseName) || !isSafeFileName(resultsBaseName))
        return Error{Problem::DeleteUnsafeNames, chosen, QString()};
    // A record naming another record file is a copy; deleting by its names would remove that other
    // record, not the chosen one.
    if (!samePath(recordPath, chosen))
        return Error{Problem::DeleteStrayCopy, chosen, recordBaseName};
    if (resultsBaseName.compare(m_client.resultsBaseName(), Qt::CaseInsensitive) == 0)
        return Error{Problem::DeleteCurrentResults, chosen, QString()};
    QStringList files{recordPath};
    // One path per extension for the results base name, so the list always holds four paths, with
    // the record first.
    for (const char *extension : {".dat", ".dtt", ".scp"})
        files << Dirs::clientDataFile(resultsBaseName, QLatin1String(extension));
    return files;
}

QList<Error> ClientDeletion::run(const QStringList &files)
{
    QList<Error> failures;
    // An erase that fails is noted and the loop goes on with the next path.
    for (const QString &path : files) {
        if (const Outcome erased = m_services.files.erase(path); !erased.ok())
            failures << erased.error();
    }
    return failures;
}

} // namespace orvex
