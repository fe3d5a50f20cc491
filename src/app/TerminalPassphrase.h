// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace orvex::TerminalPassphrase {

// Whether standard input is a terminal a passphrase can be typed on.
bool available();

// Turns the echo of standard input off, shows the prompt on standard error and reads one line; the
// terminal is set back as it was. None at the end of the input.
std::optional<QString> ask(const QString &prompt);

} // namespace orvex::TerminalPassphrase
