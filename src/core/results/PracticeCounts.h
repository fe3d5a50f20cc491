// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace orvex {

class FileStore;

// How many clients and measurements a practice holds: a client is a results file of the client
// data directory, its measurements the count the file keeps in its first byte.
struct PracticeCounts
{
    int clients = 0;
    int measurements = 0;

    static PracticeCounts of(const FileStore &files, const QString &clientDataDir);
    // The measurements a results file keeps; nullopt when the file is no results file.
    static std::optional<int> measurementsIn(const FileStore &files, const QString &resultsPath);
};

} // namespace orvex
