// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeTexts.h"

#include "Catalogue.h"
#include "MessageNumbers.h"

#include <algorithm>
#include <iterator>

namespace orvex::CodeTexts {

namespace {

// Pairs a code as the load or scan writes it with the catalogue index of its text.
struct Worded
{
    const char *code;
    int index;
};

// Several codes share one phrase, e.g. "SCAN" and "Start Scan more than 1" both show the measuring
// step.
constexpr Worded Steps[] = {
    {"Read Address Akt", Msg::StepReadingRecord},   {"Read SoubAdrdat", Msg::StepReadingMeasurements},
    {"Dt Read All", Msg::StepReadingMeasurements},  {"Check 3 Day", Msg::StepCheckingRecent},
    {"X DtHod", Msg::StepNewDay},                   {"Nov Dt Hod", Msg::StepNewDay},
    {"Check Hod", Msg::StepCheckingGap},            {"VV Dt =0", Msg::StepPreparing},
    {"VVZat Dt Copy", Msg::StepPreparing},          {"Start Scan more than 1", Msg::StepMeasuring},
    {"SCAN", Msg::StepMeasuring},                   {"SCAN Dt +", Msg::StepStoring},
    {"BuildSc Dt =0", Msg::StepCreatingResults},
};

// Each notice text takes the code as its %1, so the code appears in the shown sentence.
constexpr Worded Notices[] = {
    {"NO Data Address to Read", Msg::NoClientToLoad},
    {"No Address DatKlCest 1", Msg::NoResultsFileNamed},
    {"No Address DatKlCest 5", Msg::NoResultsFileNamed},
    {"No Address DatKlCest 2", Msg::ScanOnlyShown},
    {"No Address DatKlCest 3", Msg::ScanMeasurementNotStored},
    {"Error Read 1", Msg::ResultsNotFoundScanGoesOn},
    {"Error Read 2", Msg::ResultsMissingNoStore},
    {"Error Read 3", Msg::ScanMeasurementNotStored},
    {"Error Data to ZapsatFr", Msg::ResultsMissingNoShow},
};

template<std::size_t Size>
const Worded *find(const Worded (&table)[Size], const QString &code)
{
    const auto found =
        std::find_if(std::begin(table), std::end(table), [&code](const Worded &w) { return code == QLatin1String(w.code); });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

QString step(const QString &code, int language)
{
    const Worded *worded = find(Steps, code);
    // A code not in the table is shown as it is, with no catalogue lookup.
    return worded ? Catalogue::instance().text(worded->index, language) : code;
}

QString notice(const QString &code, int language)
{
    const Worded *worded = find(Notices, code);
    // Only known codes go through the catalogue; any other line comes back unchanged.
    return worded ? Catalogue::instance().text(worded->index, language).arg(code) : code;
}

} // namespace orvex::CodeTexts
