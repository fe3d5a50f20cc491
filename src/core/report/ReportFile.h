// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QString>

namespace orvex {

class Clock;
class FileStore;
class Settings;

// The report of a measurement goes beside the protocols, named like the scan protocol of the day
// with ".pdf" in place of ".txt". The protocol directory is created when missing.
Expected<QString> reportPath(FileStore &files, const Settings &settings, const Clock &clock,
                             const QString &exportSubdir, const QString &recordBaseName);

} // namespace orvex
