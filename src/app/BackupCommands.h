// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

struct CommandLine;
struct LocationEnvironment;

// The backup commands for unattended use, run without a window:
//   orvex-scan [--data DIR] --backup FILE [--passphrase-file PFILE | --no-encryption]
//   orvex-scan [--data DIR] --restore FILE [--passphrase-file PFILE] [--yes]
// Without a passphrase file the passphrase is asked for on the terminal, without echo. Exit status 0
// on success; otherwise non-zero with one line on standard error.
namespace BackupCommands {

// Runs the command line's backup or restore on the data location the environment gives. A backup
// may run beside the window; a restore waits for no one: it is refused while the location is held.
// A command that fails makes nothing, not even the data location.
int run(const CommandLine &line, const LocationEnvironment &environment);

} // namespace BackupCommands

} // namespace orvex
