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

ExportProcedure::ExportProcedure(FileStore &files, const Settings &settings, Waits &waits,
                                 const Clock &clock, ExportObserver &observer)
    : m_files(files)
    , m_settings(settings)
    , m_waits(waits)
    , m_clock(clock)
    , m_observer(observer)
{
}

ExportResult ExportProcedure::run(const ExportRequest &request, const VysledkyklientSc &KlientdataSc)
{
    const auto failed = [](const Error &error) { return ExportResult{ExportStatus::Failed, error, {}}; };

    const int m = KlientdataSc.selectedSlot();
    const QList<ProgramFiles::Item> items = ProgramFiles::outputItems(KlientdataSc, m);
    if (items.isEmpty() || request.PRSAdresaData.isEmpty() || !m_files.exists(request.PRSAdresaData))
        return {};

    const QString tag = ExportNames::dateTag(LocaleFormat::shortDate(m_clock.now().date()),
                                             m_settings.flag(Setting::YearFirst));
    const ExportNames::ProgramNames names = ExportNames::programNames(
        request.ExportFr, tag, m_settings.flag(Setting::SAfterDate), m_settings.flag(Setting::SAtEnd));
    const ProtocolMeasurement measurement{ResultLists::measurementDate(KlientdataSc, m), request.Celkovytime};

    std::optional<QString> baseLine;
    if (m_settings.flag(Setting::ExportDir))
        baseLine = m_settings.line(Setting::ExportDir);
    const auto directories = ExportNames::directories(baseLine, request.PodadrJm,
                                                      m_settings.flag(Setting::ExportSubdirs));
    if (!directories)
        return failed(directories.error());
    const QString scanName = ExportNames::scanProtocolName(request.AdresaAkt, tag);
    const QString summaryName = ExportNames::summaryProtocolName(request.AdresaAkt);
    // Names from the client's record become file names: none may reach into another directory.
    for (const QString &name : {names.txt, names.drellix, names.zentar, scanName, summaryName}) {
        if (!isSafeFileName(name))
            return failed({Problem::ExportNameUnsafe, directories->program, name});
    }
    for (const QString &directory : directories->toCreate) {
        if (const Outcome problem = m_files.makePath(directory))
            return failed(*problem);
    }
    const bool traceOn = m_settings.flag(Setting::Trace);
    const auto trace = [&](const char *step) {
        if (traceOn)
            m_observer.trace(QLatin1String(step));
    };

    const QString txtPath = directories->program + names.txt;
    if (const Outcome problem = publish(Setting::LastExport.path, txtPath))
        return failed(*problem);
    // Without a client record the companion programs keep the one they know.
    if (!request.PRSAdresaAkt.isEmpty()) {
        if (const Outcome problem = publish(Setting::CurrentRecordShared.path, request.PRSAdresaAkt))
            return failed(*problem);
    }
    trace("E1 Save Name SoubEx");

    const auto blocks = ProgramFiles::txtProgram(items, request.blocks, request.CekTimeOut, request.pricist);
    if (const Outcome problem = writeFile(txtPath, blocks))
        return failed(*problem);
    trace("E2 Save Fxxxxxx");

    if (m_settings.flag(Setting::ExportZentar)) {
        const auto zentar = ProgramFiles::zentarProgram(items, request.pricist, request.PlusRife);
        if (const Outcome problem = writeFile(directories->program + names.zentar, zentar))
            return failed(*problem);
        trace("E3 Save Zentarxxxxx");
    }
    if (m_settings.flag(Setting::ExportDrellix)) {
        const auto drellix = ProgramFiles::drellixProgram(items, tag, request.pricist, request.PlusRife,
                                                          LocaleFormat::decimalPoint());
        if (const Outcome problem = writeFile(directories->program + names.drellix, drellix))
            return failed(*problem);
    }

    const QString scanPath = directories->protocol + scanName;
    const auto protocol = Protocols::scanProtocol(request.client, request.captions, measurement, items);
    if (const Outcome problem = writeFile(scanPath, protocol))
        return failed(*problem);

    // The summary entry comes last: an export that stops before it adds none, so the export that
    // completes after it adds the list's one entry.
    if (m_settings.flag(Setting::ProtocolSummary) && !request.UlozenoOK) {
        const Outcome problem = extendSummary(
            directories->protocol + summaryName, Protocols::summaryHeader(request.client, request.captions),
            Protocols::summaryEntry(request.captions, measurement, int(items.size()), scanPath));
        if (problem)
            return failed(*problem);
    }
    trace("E5 Save Protokol");
    return {ExportStatus::Exported, std::nullopt, txtPath};
}

// The companion programs read the file next: it must be there before they start.
Outcome ExportProcedure::publish(const QString &path, const QString &line)
{
    if (Outcome failed = m_files.replaceLines(path, {line}))
        return failed;
    if (!HandOverFiles::waitUntilVisible(m_files, m_waits, path))
        return Error{Problem::FileNotVisible, path, {}};
    return std::nullopt;
}

Outcome ExportProcedure::writeFile(const QString &path, const QStringList &lines)
{
    if (Outcome failed = m_files.replaceLines(path, lines))
        return failed;
    m_waits.shortWait();
    return std::nullopt;
}

// The summary protocol only grows: its old content goes through the scratch file, and the protocol
// is replaced only by the complete new content. One that exists but cannot be read is left alone
// rather than started anew.
Outcome ExportProcedure::extendSummary(const QString &path, const QStringList &header,
                                       const QStringList &entry)
{
    const QString &scratch = Setting::SummaryScratch.path;
    QByteArray content;
    if (m_files.exists(path)) {
        const Expected<QByteArray> old = m_files.read(path);
        if (!old)
            return old.error();
        if (Outcome failed = m_files.replace(scratch, *old))
            return failed;
        if (!HandOverFiles::waitUntilVisible(m_files, m_waits, scratch))
            return Error{Problem::FileNotVisible, scratch, {}};
        const Expected<QByteArray> copy = m_files.read(scratch);
        if (!copy)
            return copy.error();
        if (*copy != *old)
            return Error{Problem::FileUnreadable, scratch, {}};
        content = *copy;
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += LineEnd;
    } else {
        content = CodePage::encodeLines(header);
    }
    content += CodePage::encodeLines(entry);
    if (Outcome failed = m_files.replace(scratch, content))
        return failed;
    m_waits.shortWait();
    return m_files.replace(path, content);
}

} // namespace orvex
