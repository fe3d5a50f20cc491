// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Dialogs.h"

#include <QQueue>
#include <QStringList>

#include <optional>

namespace orvex::test {

// Dialogs that record what the program says and answer from scripts queued by the test.
// An unscripted question is answered No and an unscripted file dialog is cancelled.
class ScriptedDialogs final : public Dialogs
{
public:
    void information(const QString &text) override { infos << text; }
    bool question(const QString &text) override
    {
        questions << text;
        return answers.isEmpty() ? false : answers.dequeue();
    }
    // An unscripted choice closes the message without an answer.
    int choose(const QString &text, const QStringList &offered) override
    {
        choices << text + QLatin1Char('|') + offered.join(QLatin1Char('|'));
        return chosen.isEmpty() ? -1 : chosen.dequeue();
    }
    QString openFile(const QString &directory, const QString &filter) override
    {
        fileDialogs << directory + QLatin1Char('|') + filter;
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString saveFile(const QString &suggestedPath, const QString &filter) override
    {
        fileDialogs << suggestedPath + QLatin1Char('|') + filter;
        return files.isEmpty() ? QString() : files.dequeue();
    }
    // The client finder answers from the same script as the file dialog.
    QString chooseClient(const QString &registerDir) override
    {
        clientFinders << registerDir;
        return files.isEmpty() ? QString() : files.dequeue();
    }
    // Unscripted, the backup window and the passphrase question are cancelled.
    BackupProtection backupProtection() override
    {
        ++backupWindows;
        return protections.isEmpty() ? BackupProtection{} : protections.dequeue();
    }
    std::optional<QString> archivePassphrase(const QString &archive) override
    {
        passphraseQuestions << archive;
        return passphrases.isEmpty() ? std::nullopt : std::optional<QString>(passphrases.dequeue());
    }
    Outcome openExternally(const QString &target) override
    {
        opened << target;
        if (openRefusal)
            return Error{*openRefusal, target, {}};
        return Outcome::success();
    }

    QStringList infos, questions, choices, fileDialogs, clientFinders, opened, passphraseQuestions;
    int backupWindows = 0;
    QQueue<bool> answers;
    QQueue<int> chosen;
    QQueue<QString> files;
    QQueue<BackupProtection> protections;
    QQueue<QString> passphrases;
    std::optional<Problem> openRefusal; // why the desktop's "Open" fails; none: it opens
};

} // namespace orvex::test
