// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportProcedure.h"

#include "ExportNames.h"
#include "core/clients/ClientNames.h"
#include "core/files/CodePage.h"
#include "core/files/FileStore.h"
#include "core/files/HandOverFiles.h"
#include "core/files/Settings.h"
#include "core/platform/Clock.h"
#include "core/platform/Waits.h"
#include "core/results/ResultLists.h"
#include "core/results/ResultsRecord.h"
#include "core/text/LocaleFormat.h"

namespace orvex {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

} // namespace

ExportProcedure::ExportProcedure(const ProcedureServices &services, ProcedureObserver &observer)
    : m_files(services.files)
    , m_settings(services.settings)
    , m_waits(services.waits)
    , m_clock(services.clock)
    , m_observer(observer)
{
}

Expected<ExportDone> ExportProcedure::run(const ExportRequest &request, const ResultsRecord &resultsRecord)
{

    const int m = resultsRecord.selectedSlot();
    const QList<ProgramFiles::Item> items = ProgramFiles::outputItems(resultsRecord, m);
    if (items.isEmpty() || request.resultsPath.isEmpty() || !m_files.exists(request.resultsPath))
        return ExportDone{};

    const QString tag = ExportNames::dateTag(LocaleFormat::shortDate(m_clock.now().date()),
                                             m_settings.flag(Setting::YearFirst));
    const ExportNames::ProgramNames names = ExportNames::programNames(
        request.exportPrefix, tag, m_settings.flag(Setting::SAfterDate), m_settings.flag(Setting::SAtEnd));
    const ProtocolMeasurement measurement{ResultLists::measurementDate(resultsRecord, m), request.totalTimeText};

    std::optional<QString> baseLine;
    if (m_settings.flag(Setting::ExportDir))
        baseLine = m_settings.line(Setting::ExportDir);
    const auto directories = ExportNames::directories(baseLine, request.exportSubdir,
                                                      m_settings.flag(Setting::ExportSubdirs));
    if (!directories)
        return directories.error();
    const QString scanName = ExportNames::scanProtocolName(request.recordBaseName, tag);
    const QString summaryName = ExportNames::summaryProtocolName(request.recordBaseName);
    // Names from the client's record become file names: none may reach into another directory.
    for (const QString &name : {names.txt, names.drellix, names.zentar, scanName, summaryName}) {
        if (!isSafeFileName(name))
            return Error{Problem::ExportNameUnsafe, directories->program, name};
    }
    for (const QString &directory : directories->toCreate) {
        if (const Outcome made = m_files.makePath(directory); !made.ok())
            return made.error();
    }
    const bool traceOn = m_settings.flag(Setting::Trace);
    const auto trace = [&](const char *step) {
        if (traceOn)
            m_observer.trace(QLatin1String(step));
    };

    // Every file is prepared first and all are replaced with one round of syncs to the disk, in the
    // order in which the companion programs expect them to appear.
    const QString txtPath = directories->program + names.txt;
    const QString scanPath = directories->protocol + scanName;
    QList<FileStore::Replacement> files{{Setting::LastExport.path, CodePage::encodeLines({txtPath})}};
    // Without a client record the companion programs keep the one they know.
    const bool sharesRecord = !request.recordPath.isEmpty();
    if (sharesRecord)
        files.append({Setting::CurrentRecordShared.path, CodePage::encodeLines({request.recordPath})});
    files.append({txtPath, CodePage::encodeLines(ProgramFiles::txtProgram(items, request.blocks, request.outputMinutes,
                                                                          request.plusMinutes))});
    const bool zentar = m_settings.flag(Setting::ExportZentar);
    if (zentar) {
        files.append({directories->program + names.zentar,
                      CodePage::encodeLines(
                          ProgramFiles::zentarProgram(items, request.plusMinutes, request.exportMinutes))});
    }
    const bool drellix = m_settings.flag(Setting::ExportDrellix);
    if (drellix) {
        files.append({directories->program + names.drellix,
                      CodePage::encodeLines(ProgramFiles::drellixProgram(
                          items, tag, request.plusMinutes, request.exportMinutes, LocaleFormat::decimalPoint()))});
    }
    files.append({scanPath, CodePage::encodeLines(Protocols::scanProtocol(request.client, request.captions,
                                                                          measurement, items))});
    // The summary entry comes last: an export that stops before it adds none, so the export that
    // completes after it adds the list's one entry.
    const bool extendsSummary = m_settings.flag(Setting::ProtocolSummary) && !request.exportedAlready;
    if (extendsSummary) {
        const QString summaryPath = directories->protocol + summaryName;
        const Expected<QByteArray> summary = extendedSummary(
            summaryPath, Protocols::summaryHeader(request.client, request.captions),
            Protocols::summaryEntry(request.captions, measurement, int(items.size()), scanPath));
        if (!summary)
            return summary.error();
        // The scratch file ends up holding the new summary, as it always has.
        files.append({Setting::SummaryScratch.path, *summary});
        files.append({summaryPath, *summary});
    }
    if (const Outcome written = m_files.replaceAll(files); !written.ok())
        return written.error();

    // The companion programs read the hand-over files next: they must be there before they start.
    QStringList handOver{Setting::LastExport.path};
    if (sharesRecord)
        handOver << Setting::CurrentRecordShared.path;
    for (const QString &path : handOver) {
        if (!HandOverFiles::waitUntilVisible(m_files, m_waits, path))
            return Error{Problem::FileNotVisible, path, {}};
    }
    trace("E1 Save Name SoubEx");
    // The pauses after each file, as when they were written one by one.
    m_waits.shortWait();
    trace("E2 Save Fxxxxxx");
    if (zentar) {
        m_waits.shortWait();
        trace("E3 Save Zentarxxxxx");
    }
    if (drellix)
        m_waits.shortWait();
    if (extendsSummary)
        m_waits.shortWait();
    m_waits.shortWait();
    trace("E5 Save Protokol");
    return ExportDone{ExportStatus::Exported, txtPath};
}

// The summary protocol only grows: the new content is the old one with the entry added, or the
// header and the entry for a new one. One that exists but cannot be read is left alone rather than
// started anew.
Expected<QByteArray> ExportProcedure::extendedSummary(const QString &path, const QStringList &header,
                                                      const QStringList &entry) const
{
    QByteArray content;
    if (m_files.exists(path)) {
        const Expected<QByteArray> old = m_files.read(path);
        if (!old)
            return old.error();
        content = *old;
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += LineEnd;
    } else {
        content = CodePage::encodeLines(header);
    }
    content += CodePage::encodeLines(entry);
    return content;
}

} // namespace orvex
