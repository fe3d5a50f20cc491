// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Error.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvex {

// How the user wants a new backup protected: with the passphrase typed, without encryption as an
// explicit choice, or not at all made (cancelled).
struct BackupProtection
{
    enum class Choice { Cancelled, Encrypted, Unencrypted };
    Choice choice = Choice::Cancelled;
    QString passphrase = {}; // for Encrypted
};

// Every modal interaction with the user, so that tests can script the answers.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Information box with OK.
    virtual void information(const QString &text) = 0;
    // Question with Yes and No; true for Yes.
    virtual bool question(const QString &text) = 0;
    // A message with its own answers, the first the default: the index of the answer given, -1 when
    // the message is closed without one.
    virtual int choose(const QString &text, const QStringList &answers) = 0;
    // File-open dialog on a directory (program path) with a filter such as "*.txt"; the chosen file
    // as a program path ("C:\...") when it lies under the drive root, else native; empty when cancelled.
    virtual QString openFile(const QString &directory, const QString &filter) = 0;
    // File-save dialog suggesting a file (program or native path) with a filter such as "*.zip"; the
    // chosen file as openFile gives it, empty when cancelled. A name typed without a suffix gets the
    // first one of the filter.
    virtual QString saveFile(const QString &suggestedPath, const QString &filter) = 0;
    // The client finder over the register directory (program path): the chosen record file, empty
    // when cancelled. It offers the file-open dialog for records kept elsewhere.
    virtual QString chooseClient(const QString &registerDir) = 0;
    // The backup window: a new backup's passphrase, typed twice with its strength shown, or the
    // explicit choice of none.
    virtual BackupProtection backupProtection() = 0;
    // The passphrase of the encrypted archive (as the user named it); none when cancelled.
    virtual std::optional<QString> archivePassphrase(const QString &archive) = 0;
    // The desktop's "Open" on a file or web address. A failure carries its reason where one is known
    // (no wine for a Windows program), NotOpened otherwise.
    virtual Outcome openExternally(const QString &target) = 0;
};

} // namespace orvex
