// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

namespace orvex {

class FileStore;
class ResultsRecord;

namespace AnalysisSave {

// Writes the whole results record over the client's results file, atomically: the old file stays
// until the new one is complete. A failure names the file and the system's reason.
Outcome saveResults(FileStore &files, const QString &path, const ResultsRecord &record);

} // namespace AnalysisSave

} // namespace orvex
