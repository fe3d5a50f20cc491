// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

#include <QDateTime>
#include <QString>

namespace orvex {

class FileStore;
class Settings;

// The report of a measurement goes beside the protocols, named by the client's record and the
// measurement's own date and time ("Nováková Jana 05031975 2026-12-08 14-05.pdf"), so that no two
// measurements share a file and the reports sort by time. The protocol directory is created when
// missing.
Expected<QString> reportPath(FileStore &files, const Settings &settings, const QString &exportSubdir,
                             const QString &recordBaseName, const QDateTime &measured);

} // namespace orvex
