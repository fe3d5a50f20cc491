// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanProcedure.h"

#include "core/results/ResultsFile.h"
#include "ScanConstants.h"
#include "ScanMeasurement.h"
#include "ScanOverrides.h"
#include "ScanRegisters.h"
#include "ScanRules.h"
#include "ScanSlot.h"
#include "core/files/FileStore.h"
#include "core/files/ReplacementGroup.h"
#include "core/files/SavedFiles.h"
#include "core/files/SettingFiles.h"
#include "core/platform/Clock.h"
#include "core/platform/RandomSource.h"
#include "core/platform/Waits.h"
#include "core/text/DateTimeValue.h"
#include "core/text/LocaleFormat.h"

#include <memory>

namespace orvex {

namespace {

// Ticks of 100 ms in each of the two pauses before the measurement is written.
constexpr int PauseTicks = 15;
constexpr int SlowPcPauseTicks = 3;

double dayCount(const Clock &clock)
{
    return DateTimeValue::fromDateTime(clock.now());
}

// A file the scan changes failed: the scan stops with no measurement stored.
Error stopped(Error failed)
{
    if (failed.what == Problem::FileUnwritable || failed.what == Problem::FileUndeletable)
        failed.what = Problem::ScanNotStored;
    return failed;
}

} // namespace

ScanProcedure::ScanProcedure(const ProcedureServices &services, ScanObserver &observer)
    : m_services(services)
    , m_observer(observer)
{
}

void ScanProcedure::trace(bool on, const QString &text) const
{
    if (on)
        m_observer.trace(text);
}

Expected<ScanOutcome> ScanProcedure::run(const ScanRequest &request, ResultsRecord &resultsRecord)
{
    // Without an identity the registers would get a record that belongs to nobody.
    if (request.resultsBaseName.isEmpty())
        return Error{Problem::ScanNoClient, QString(), QString()};
    FileStore &files = m_services.files;
    Waits &waits = m_services.waits;
    const bool traceOn = files.exists(Setting::Trace.path);
    const QString &identity = request.resultsBaseName;
    const double now = dayCount(m_services.clock);
    const double today = DateTimeValue::dayOnly(now);

    // Everything that can stop the scan is read before the first write, so that a damaged file
    // stops it with every file as it was.
    const auto overrides = ScanOverrides::read(files);
    if (!overrides)
        return overrides.error();
    ScanRegisters registers(files);
    const auto state = registers.read(today);
    if (!state)
        return state.error();
    // Without a results path there is no file of this client: the record in memory may be another
    // client's, so the scan starts from an empty one.
    const bool hasResultsPath = !request.resultsPath.isEmpty();
    bool resultsRead = false;
    if (hasResultsPath) {
        const auto results = ResultsFile::read(files, request.resultsPath, resultsRecord);
        if (!results)
            return results.error();
        resultsRead = *results == ResultsFile::Found::Read;
    } else {
        resultsRecord.makeEmpty(now);
    }

    // A file that cannot be written (a full disk) stops the scan half-way: the registers it changed
    // until then are put back, so that none counts a scan that stored nothing.
    SavedFiles before(files, {Setting::FreshScanRegister.path, Setting::DayScanRegister.path,
                              Setting::RegisterDay.path, Setting::RegisterDayText.path});
    const auto stop = [&before](const Error &failed) {
        before.restore();
        return stopped(failed);
    };
    // The registers' changes are written when the scan decides them, so that a full disk stops it
    // before the measurement, and replace the registers when it ends: with the measurement, when it
    // is stored, in one round of syncs to the disk. The registers are replaced first, so that
    // companion programs see them change before the results.
    ReplacementGroup writes(files);
    // Once the scan has run, the export of the previous measurement no longer applies; a stale one is
    // rewritten by the export after the scan, so a failed delete is no reason to stop. A scan stopped
    // by a file error leaves it, as every file.
    const auto ended = [&](ScanOutcome outcome) -> Expected<ScanOutcome> {
        if (const Outcome committed = writes.commit(); !committed.ok())
            return stop(committed.error());
        (void)files.erase(Setting::LastExport.path);
        return outcome;
    };
    m_services.random.seed(quint64(m_services.clock.now().toMSecsSinceEpoch()));

    const ScanRegisterRecord scan{identity, now};

    // Fresh-scan rule.
    const auto fresh = ScanRules::freshScan(state->fresh, identity, now);
    if (fresh.noScanWithinADay) {
        const auto freshRecords = registers.freshRegister().withRecord(scan);
        if (!freshRecords)
            return stop(freshRecords.error());
        if (const Outcome outcome = writes.add(registers.freshRegister().path(), *freshRecords); !outcome.ok())
            return stop(outcome.error());
    }
    m_observer.step(QStringLiteral("Check 3 Day"));

    // The scan register belongs to one day. Another day's files are replaced by today's with the
    // other registers below, never deleted first: on a full disk they would be lost.
    bool newDay = !registers.dayExists();
    if (state->day) {
        trace(traceOn, QStringLiteral("1 Kontrola ")
                           + LocaleFormat::shortDate(DateTimeValue::toDateTime(*state->day).date()));
        if (*state->day != today) {
            newDay = true;
            m_observer.step(QStringLiteral("X DtHod"));
            trace(traceOn, QStringLiteral("2 Smaz X DtHod"));
        }
        waits.shortWait();
    }
    if (newDay) {
        m_observer.step(QStringLiteral("Nov Dt Hod"));
        trace(traceOn, QStringLiteral("3 Nov Dt Hod"));
    }

    // Repeat-gap rule. The register of a new day is empty, like state->today then.
    bool repeatGapPassed = true; // the scan is accepted
    if (!newDay && registers.dayRegisterExists())
        repeatGapPassed = ScanRules::repeatGapPassed(state->today, identity, now, overrides->repeatGapUnits);
    if (newDay) {
        for (const FileStore::Replacement &dayFile : registers.dayStart(today, scan.encode())) {
            if (const Outcome outcome = writes.add(dayFile.path, dayFile.bytes); !outcome.ok())
                return stop(outcome.error());
        }
    } else if (repeatGapPassed) {
        const auto dayRecords = registers.dayRegister().withRecord(scan);
        if (!dayRecords)
            return stop(dayRecords.error());
        if (const Outcome outcome = writes.add(registers.dayRegister().path(), *dayRecords); !outcome.ok())
            return stop(outcome.error());
    }
    m_observer.step(QStringLiteral("Check Hod"));
    waits.shortWait();

    if (resultsRead) {
        m_observer.step(QStringLiteral("Dt Read All"));
        waits.shortWait();
        waits.shortWait();
    } else if (hasResultsPath) {
        m_observer.notice(QStringLiteral("Error Read 1")); // goes on with the record in memory
    }

    const auto working = std::make_unique<ScanSlot>();
    if (fresh.noScanWithin12Days) {
        working->prepareFromCodes();
        m_observer.step(QStringLiteral("VV Dt =0"));
    } else {
        working->prepareFrom(resultsRecord);
        m_observer.step(QStringLiteral("VVZat Dt Copy"));
    }

    if (!repeatGapPassed)
        return ended(ScanOutcome::Refused);

    trace(traceOn, QStringLiteral("4 More than 1 Z"));
    m_observer.clearDisplay();
    m_observer.step(QStringLiteral("Start Scan more than 1"));
    trace(traceOn, QStringLiteral("5 Start Scan more than 3: "));
    const auto constants = ScanConstants::compute(request.sensitivity, overrides->baseSensitivity);
    ScanMeasurement::measure(*working, constants, m_services.random, fresh.noScanWithinADay);

    // The new measurement goes into slot 1 of the record, the ones before it move down a slot.
    const auto takeMeasurement = [&] {
        // The record holds the file as read, so shifting it onto itself is the shift from the copy read.
        resultsRecord.shiftFrom(resultsRecord, overrides->maxMeasurements);
        working->storeInto(resultsRecord);
        resultsRecord.date(1) = dayCount(m_services.clock);
    };
    if (!hasResultsPath) {
        m_observer.notice(QStringLiteral("No Address DatKlCest 2"));
        m_observer.notice(QStringLiteral("No Address DatKlCest 3"));
        takeMeasurement(); // shown, never stored
        return ended(ScanOutcome::NotStored);
    }
    // Only a record read from the file is shifted and written: anything else would put a stale or
    // half-built record over the client's measurements.
    const bool canStore = resultsRead && files.exists(request.resultsPath);
    if (canStore) {
        m_observer.step(QStringLiteral("SCAN"));
        trace(traceOn, QStringLiteral("7 Move Dt a Save"));
    } else {
        m_observer.notice(QStringLiteral("Error Read 2"));
    }
    const int ticks = files.exists(Setting::SlowPc.path) ? SlowPcPauseTicks : PauseTicks;
    waits.tickWait(ticks);
    waits.tickWait(ticks);
    if (!canStore || !files.exists(request.resultsPath)) {
        m_observer.notice(QStringLiteral("Error Read 3"));
        return ended(ScanOutcome::NotStored);
    }

    m_observer.step(QStringLiteral("SCAN Dt +"));
    // The write replaces the file whole or not at all: when it fails, the record in memory goes back
    // to the file as read, without reading it again.
    const auto asRead = std::make_unique<ResultsRecord>(ResultsRecord::NoInit);
    asRead->copyFrom(resultsRecord);
    takeMeasurement();
    Outcome stored = ResultsFile::write(writes, request.resultsPath, resultsRecord);
    if (stored.ok())
        stored = writes.commit();
    if (!stored.ok()) {
        resultsRecord.copyFrom(*asRead);
        return stop(stored.error());
    }
    trace(traceOn, QStringLiteral("9 Dt+ and Save"));
    return ended(ScanOutcome::Stored);
}

} // namespace orvex
