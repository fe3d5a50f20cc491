// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace orvex {

// What the command line asks of the program.
struct CommandLine
{
    // Start shows the windows; the backup commands run unattended, with no window.
    enum class Task { Start, Backup, Restore };

    QString dataLocation; // --data DIR
    Task task = Task::Start;
    QString archive;        // --backup FILE or --restore FILE, as given
    bool confirmed = false; // --yes: the restore replaces the data without asking
    QString passphraseFile; // --passphrase-file PFILE, as given; empty: none
    bool unencrypted = false; // --no-encryption: the backup is written without encryption
    // Set when the program is to print this and end at once (--help, --version, a wrong option).
    QString reply;
    bool failed = false; // the reply is an error: it goes to standard error, the exit code is not 0
};

// The arguments that start the program on a data location the user has agreed to.
QStringList dataArguments(const QString &place);

// The language of the command line's reply, found with the --data given (empty: none given).
using ReplyLanguage = std::function<int(const QString &dataOption)>;

// The arguments as the program got them, the program's name first. A reply (help, version, a wrong
// command line) is in the language replyLanguage gives, Qt's texts included through the application's
// translators; the language is asked for only then, so that a start reads nothing for it.
CommandLine parseCommandLine(const QStringList &arguments, const ReplyLanguage &replyLanguage);

} // namespace orvex
