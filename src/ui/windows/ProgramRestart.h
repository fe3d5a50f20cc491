// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orvex::ProgramRestart {

// Asks for the program to start anew with these arguments once this run has ended, so that the
// two never work on the same files at once.
void request(const QStringList &arguments);

// Whether a restart was asked for in this run.
bool isRequested();

// After the windows are gone: starts the program when a restart was asked for. False when it was
// asked for and could not be started.
bool startIfRequested();

} // namespace orvex::ProgramRestart
