#pragma once

#include "core/platform/Error.h"

namespace orvex {

class FileStore;
class VysledkyklientSc;

namespace AnalysisSave {

// Writes the whole results record over the client's results file, atomically: the old file stays
// until the new one is complete. A failure names the file and the system's reason.
Outcome TlUloz(FileStore &files, const QString &path, const VysledkyklientSc &record);

} // namespace AnalysisSave

} // namespace orvex
