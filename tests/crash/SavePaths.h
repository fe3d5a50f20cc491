#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace orvex {
class FileStore;
}

namespace orvex::crash {

// The program's save paths, run over a drive root with contents that depend only on the
// generation, so that the checker knows every file's old and new bytes.
namespace SavePaths {

// Saves every file of the generation through the program's own code; false on the first failure.
bool saveAll(FileStore &files, int generation);

// Program path -> the exact bytes saveAll writes for the generation.
QMap<QString, QByteArray> expectedFiles(int generation);

} // namespace SavePaths

} // namespace orvex::crash
