// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace orvex {

class AppContext;

// The backup commands of the windows: they ask through the dialogs and tell the outcome; the work
// is the core's (PracticeBackup, PracticeRestore).
class PracticeBackupCommands
{
public:
    // language: the catalogue language of the moment; restart: ends the program and starts it again.
    PracticeBackupCommands(AppContext &context, std::function<int()> language, std::function<void()> restart);

    // "Back up…": where to (the documents folder suggested), then the archive; tells what it wrote or why not.
    void backUp();
    // "Restore…": which archive; checks and unpacks it, says what it holds and what it replaces, and
    // only on an explicit yes switches over. The program then restarts, so nothing stale is shown or saved.
    void restore();
    // At start: when the last backup is too old, offers a backup.
    void remindIfDue();

private:
    QString text(int index) const;
    QString backupFilters() const;
    // Tells the message and offers to open the folder in the file manager.
    void offerFolder(const QString &message, const QString &folder);

    AppContext &m_context;
    std::function<int()> m_language;
    std::function<void()> m_restart;
};

} // namespace orvex
