#pragma once

#include <QStringList>

namespace orvex {

class DriveMap;

// The backup commands for unattended use, run without a window:
//   orvex-scan --backup FILE
//   orvex-scan --restore FILE [--yes]
// Exit status 0 on success; otherwise non-zero with one line on standard error.
namespace BackupCommands {

// Whether the command line asks for a backup command.
bool requested(int argc, char **argv);

int run(const QStringList &arguments, const DriveMap &drives);

} // namespace BackupCommands

} // namespace orvex
