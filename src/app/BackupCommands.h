// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class DriveMap;
struct CommandLine;

// The backup commands for unattended use, run without a window:
//   orvex-scan [--data DIR] --backup FILE [--passphrase-file PFILE | --no-encryption]
//   orvex-scan [--data DIR] --restore FILE [--passphrase-file PFILE] [--yes]
// Without a passphrase file the passphrase is asked for on the terminal, without echo. Exit status 0
// on success; otherwise non-zero with one line on standard error.
namespace BackupCommands {

// Runs the command line's backup or restore on the data at the drive root.
int run(const CommandLine &line, const DriveMap &drives);

} // namespace BackupCommands

} // namespace orvex
