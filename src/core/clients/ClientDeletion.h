// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"
#include "core/procedures/ProcedureServices.h"

#include <QList>
#include <QStringList>

namespace orvex {

class CurrentClient;

// Deleting a client of the register: its record file and its results files. The record window
// chooses the record, shows it and asks; the checks and the deletion are here.
class ClientDeletion
{
public:
    ClientDeletion(const ProcedureServices &services, const CurrentClient &client);

    // The current client's record may not be deleted (file names match without regard to case).
    bool isCurrent(const QString &recordPath) const;

    // The files deleting the chosen record removes, by the names its record gives (its record base
    // name, line 11, and results base name, line 15), or why it may not go: a name that leads outside its directory, a record that names
    // another record file than the chosen one (a copy), or one that names the current client's
    // results.
    Expected<QStringList> filesOf(const QString &chosen, const QString &recordBaseName,
                                  const QString &resultsBaseName) const;

    // Deletes the files; one that cannot be deleted does not keep the others. The failures, in order.
    [[nodiscard]] QList<Error> run(const QStringList &files);

private:
    ProcedureServices m_services;
    const CurrentClient &m_client;
};

} // namespace orvex
