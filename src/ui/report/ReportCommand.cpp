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
#include "core/text/DateTimeValue.h"
#include "core/text/Rounding.h"
#include "core/procedures/AppContext.h"

#include <QFileInfo>

#include <algorithm>

namespace orvex {

namespace {

// The output entries of the slot, for the pathogen lookup.
QList<PathogenLookup::Entry> outputEntries(const ResultsRecord &record, int slot)
{
    QList<PathogenLookup::Entry> entries;
    // A damaged count (no number, or far out of range) must not overflow the conversion.
    const qint64 stored = wholePart(record.out(slot, ResultsRecord::OutCountRow, 1));
    // A negative count gives no entries. A count past the maximum reads only MaxOutputs rows.
    const int count = int(std::clamp<qint64>(stored, 0, ResultsRecord::MaxOutputs));
    for (int row = 1; row <= count; ++row)
        entries.append({record.out(slot, row, 1), record.out(slot, row, 2)});
    return entries;
}

MeasurementReport build(AppContext &context, const CurrentClient &client, int limit, int language)
{
    // When the client record cannot be read, the report still goes out, without the name and birth
    // date.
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
    // The report's file name depends on the date of the shown measurement, so each measurement has
    // its own report.
    const QDateTime measured = DateTimeValue::toDateTime(client.resultsRecord().date(client.shownSlot()));
    const Expected<QString> path = reportPath(context.files(), context.settings(), client.exportSubdir(),
                                              client.recordBaseName(), measured);
    // When no path can be found, the report stops with that path error before any dialog is shown.
    if (!path)
        return path.error();
    const auto text = [language](int index) { return Catalogue::instance().text(index, language); };
    // The folder as the user sees it and the file's name are used only in the messages.
    const QString folder = context.files().drives().shownPath(QFileInfo(context.files().nativePath(*path)).path());
    const QString name = QFileInfo(context.files().nativePath(*path)).fileName();
    // A report given to a client stays as it was given unless the user says otherwise.
    if (context.files().exists(*path) && !context.dialogs().question(text(Msg::ReportReplaceQuestion).arg(name, folder)))
        return Outcome::success();
    const MeasurementReport report = build(context, client, limit, language);
    // The PDF is written before the closing dialog, so the file exists whichever answer follows.
    const Outcome written = context.files().replace(*path, ReportLayout::pdf(report, client.resultsRecord(), language));
    if (!written.ok())
        return written;
    // The answers are the indices of the three choices: 0 prints, 1 opens the folder. Close, or
    // any other answer, falls to default and just succeeds.
    enum Answer { Print, OpenFolder };
    switch (context.dialogs().choose(text(Msg::ReportSaved).arg(name, folder),
                                     {text(Msg::PrintCommand), text(Msg::OpenFolder), text(Msg::Close)})) {
    case Print:
        // The printer calls back with its paged device, and the same report is drawn again onto it
        // instead of printing the saved PDF.
        printer.print([&](QPagedPaintDevice &device) {
            ReportLayout::render(device, report, client.resultsRecord(), language);
        });
        break;
    case OpenFolder:
        // Opening the folder gives its own outcome, so a failure to open it reaches the caller.
        return context.dialogs().openExternally(folder);
    default:
        break;
    }
    return Outcome::success();
}

} // namespace orvex
