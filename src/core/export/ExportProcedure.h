// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramFiles.h"
#include "Protocols.h"
#include "core/platform/Error.h"
#include "core/procedures/ProcedureObserver.h"
#include "core/procedures/ProcedureServices.h"

#include <QString>

namespace orvex {

class ResultsRecord;

// The current client and the main window's export controls.
struct ExportRequest
{
    QString resultsPath;    // results file path; empty: no client
    QString recordPath;     // record file path, handed to the companion programs; may be empty
    QString recordBaseName; // record base name: names the protocols
    QString exportSubdir;   // export sub-directory name
    QString exportPrefix;   // export file prefix
    ProtocolClient client;
    ProtocolCaptions captions;
    QString totalTimeText; // total minutes as shown
    int outputMinutes = 0; // total minutes of the output list
    ProgramFiles::Blocks blocks = ProgramFiles::Blocks::ByTotalTime; // blocksChoice
    int plusMinutes = 0;   // minutes added in every program
    int exportMinutes = 0; // minutes added on top in the generator programs
    bool exportedAlready = false; // this list was exported completely already: no summary entry
};

enum class ExportStatus {
    NothingToExport, // no output list of 1 to 200 entries, no client or no results file
    Exported,        // every file was written
};

// An export that no file stopped. One that a file stopped gives its error instead; the files
// before it stay written.
struct ExportDone
{
    ExportStatus status = ExportStatus::NothingToExport;
    QString txtProgram; // path of the TXT program file when Exported
};

// The export of the selected measurement's output list: the hand-over files "AdresaAktFQ.txt" and
// "AdresaAktRIR.txt", the TXT program, the Zentar and Drellix programs when switched on, the scan
// protocol, and an entry of the summary protocol when switched on. Every file is replaced whole and
// atomically; a name that would lead outside its directory is refused before anything is written.
class ExportProcedure
{
public:
    ExportProcedure(const ProcedureServices &services, ProcedureObserver &observer);

    Expected<ExportDone> run(const ExportRequest &request, const ResultsRecord &resultsRecord);

private:
    Expected<QByteArray> extendedSummary(const QString &path, const QStringList &header,
                                         const QStringList &entry) const;

    FileStore &m_files;
    const Settings &m_settings;
    Waits &m_waits;
    const Clock &m_clock;
    ProcedureObserver &m_observer;
};

} // namespace orvex
