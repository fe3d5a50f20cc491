// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementReport.h"

#include "core/results/ResultLists.h"
#include "core/results/ResultsRecord.h"
#include "core/text/Catalogue.h"
#include "core/text/ScreenNumbers.h"
#include "core/text/MessageNumbers.h"

namespace orvex {

namespace {

// The lists of the main window open with six header lines; the report shows what follows them.
constexpr int ListHeaderLines = 6;

} // namespace

// Every text comes from the catalogue in request.language, and request.record is dereferenced at
// once, so it must point to a record. The band lists and the output list are the ones the main
// window builds, taken at the same slot, limit and caption, so the report lists the same findings
// and entries that the window does.
MeasurementReport buildReport(const ReportRequest &request)
{
    const auto text = [&request](int index) { return Catalogue::instance().text(index, request.language); };
    const ResultsRecord &record = *request.record;
    MeasurementReport report;
    report.title = text(Msg::ReportTitle);
    // Surname before first name, each joined by a single space; an empty name still leaves its
    // space in the line.
    report.client = text(Msg::ReportClient) + QLatin1Char(' ') + request.surname + QLatin1Char(' ') + request.firstName;
    report.birthDate = text(Msg::ReportBirth) + QLatin1Char(' ') + request.birthDate;
    report.measurement = text(Msg::ReportMeasurement) + QLatin1Char(' ') + request.measurementDate.trimmed();
    report.slot = request.slot;
    report.limit = request.limit;
    report.findingsHeading = text(Msg::ReportFindings).arg(request.limit);

    const QString caption = text(Msg::Frequency);
    // A report is read, not loaded by another program: its numbers and units are the language's.
    const ScreenNumbers numbers = ScreenNumbers::ofLanguage(request.language);
    // Bands are appended in order 1 to 4, so bands[i] always holds band i + 1.
    for (int band = 1; band <= 4; ++band) {
        MeasurementReport::Band shown;
        shown.band = band;
        shown.heading = text(Msg::ReportBand).arg(band).arg(numbers.line(ResultLists::bandRange(band)));
        const ResultLists::BandList list = ResultLists::bandList(record, request.slot, band, request.limit, caption);
        // The six header lines are cut off and the rest is turned into the language's numbers. For
        // example, a band with three findings has nine lines, and three are shown. With no
        // findings, the single "no findings" text takes their place.
        shown.findings =
            list.findings > 0 ? numbers.lines(list.lines.mid(ListHeaderLines)) : QStringList{text(Msg::ReportNoFindings)};
        report.bands.append(shown);
    }

    const ResultLists::OutputList output = ResultLists::outputList(record, request.slot, caption);
    report.programmeHeading = text(Msg::ReportProgramme);
    // outputList reports 0 entries both for an empty slot and for a stored count out of range, and
    // both cases print the "no entries" text.
    report.programme =
        output.entries > 0 ? numbers.lines(output.lines.mid(ListHeaderLines)) : QStringList{text(Msg::ReportNoEntries)};
    // The total is the output list's own sum of whole minutes, so it matches the minutes shown in
    // the programme lines.
    report.total = text(Msg::ReportTotal).arg(output.totalMinutes);
    report.pathogensHeading = text(Msg::ReportPathogens);
    report.pathogens = request.pathogens;

    MeasurementReport::ProgressPage &progress = report.progress;
    progress.heading = text(Msg::Progress);
    progress.findingsHeading = text(Msg::ProgressFindings).arg(request.limit);
    progress.minutesHeading = text(Msg::ProgressMinutes);
    // The legend follows Progress::ShownOrder, the order in which the graph draws its curves, not
    // band numbers 1 to 4.
    for (const int band : Progress::ShownOrder)
        progress.bandNames << Progress::bandName(band, request.language);
    progress.measurements = Progress::measurements(record, request.limit);
    progress.table = progressTable(progress.measurements, std::nullopt, request.language);
    return report;
}

} // namespace orvex
