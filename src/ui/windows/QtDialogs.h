// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Dialogs.h"
#include "core/files/DataLocation.h"
#include "core/files/DriveMap.h"

#include "core/clients/ClientIndex.h"
#include "core/files/FileStore.h"

#include <memory>

class QWidget;

namespace orvex {

class ClientFinderDialog;
struct Look;

// The real modal dialogs: message boxes, the file-open dialog through the drive mapping, and the
// desktop's "Open".
class QtDialogs final : public Dialogs
{
public:
    // The look gives the finder its language once the start-up has chosen it; the environment gives
    // Windows programs their prefix.
    QtDialogs(DriveMap drives, const Look &look, LocationEnvironment environment);
    ~QtDialogs() override;

    void information(const QString &text) override;
    bool question(const QString &text) override;
    int choose(const QString &text, const QStringList &answers) override;
    QString openFile(const QString &directory, const QString &filter) override;
    QString saveFile(const QString &suggestedPath, const QString &filter) override;
    QString chooseClient(const QString &registerDir) override;
    BackupProtection backupProtection() override;
    std::optional<QString> archivePassphrase(const QString &archive) override;
    Outcome openExternally(const QString &target) override;

private:
    Outcome startWindowsProgram(const QString &target);

    DriveMap m_drives;
    LocationEnvironment m_environment;
    const Look &m_look;
    FileStore m_files;
    ClientIndex m_clients; // kept between openings: only changed records are read again
    std::unique_ptr<ClientFinderDialog> m_finder;
};

} // namespace orvex
