#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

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
    // Set when the program is to print this and end at once (--help, --version, a wrong option).
    QString reply;
    bool failed = false; // the reply is an error: it goes to standard error, the exit code is not 0
};

// Registers the program's options on the parser: each option is added here and read in readOptions.
void addOptions(QCommandLineParser &parser);
CommandLine readOptions(const QCommandLineParser &parser);

// The arguments that start the program on a data location.
QStringList dataArguments(const QString &place);

// The arguments as the program got them, the program's name first.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace orvex
