// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCommand.h"

#include "ReportLayout.h"
#include "ReportPrinter.h"
#include "core/analysis/PathogenLookup.h"
#include "core/clients/ClientRecordFile.h"
#include "core/clients/CurrentClient.h"
#include "core/report/MeasurementReport.h"
#include "core/report/ReportFile.h"
#include "core/text/Catalogue.h"
#include "core/text/MessageNumbers.h"
#include "core/text/Rounding.h"
#include "ui/windows/AppContext.h"

#include <algorithm>

namespace orvex {

namespace {

// The output entries of the slot, for the pathogen lookup.
QList<PathogenLookup::Entry> outputEntries(const ResultsRecord &record, int slot)
{
    QList<PathogenLookup::Entry> entries;
    // A damaged count (no number, or far out of range) must not overflow the conversion.
    const qint64 stored = wholePart(record.out(slot, ResultsRecord::OutCountRow, 1));
    const int count = int(std::clamp<qint64>(stored, 0, ResultsRecord::MaxOutputs));
    for (int row = 1; row <= count; ++row)
        entries.append({record.out(slot, row, 1), record.out(slot, row, 2)});
    return entries;
}

MeasurementReport build(AppContext &context, const CurrentClient &client, int limit, int language)
{
    const Expected<ClientRecord> person = readClientRecord(context.files(), client.recordPath());
    ReportRequest request;
    if (person) {
        request.surname = person->surname;
        request.firstName = person->firstName;
        request.birthDate = person->birthDate;
    }
    request.record = &client.resultsRecord();
    request.slot = client.shownSlot();
    request.limit = limit;
    request.measurementDate = client.shownDateTime();
    request.language = language;
    // A malformed pathogen line is told by the analysis window; the report lists what matched.
    request.pathogens = PathogenLookup::run(context.files(), outputEntries(client.resultsRecord(), client.shownSlot()),
                                            PathogenLookup::Grouping::ByPathogen)
                            .lines;
    return buildReport(request);
}

} // namespace

Outcome ReportCommand::run(AppContext &context, const CurrentClient &client, int limit, int language,
                           ReportPrinter &printer)
{
    const Expected<QString> path = reportPath(context.files(), context.settings(), context.clock(),
                                              client.exportSubdir(), client.recordBaseName());
    if (!path)
        return path.error();
    const MeasurementReport report = build(context, client, limit, language);
    const Outcome written = context.files().replace(*path, ReportLayout::pdf(report, client.resultsRecord(), language));
    if (!written.ok())
        return written;
    if (context.dialogs().question(Catalogue::instance().text(Msg::ReportSavedAskPrint, language).arg(*path))) {
        printer.print([&](QPagedPaintDevice &device) {
            ReportLayout::render(device, report, client.resultsRecord(), language);
        });
    }
    return Outcome::success();
}

} // namespace orvex
