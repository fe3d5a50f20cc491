// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSave.h"

#include "NameFolding.h"
#include "Transliteration.h"
#include "core/files/FileStore.h"
#include "core/files/HandOverFiles.h"
#include "core/text/TextHelpers.h"

namespace orvex::RecordSave {

namespace {

bool sameIdentity(const ClientIdentity &a, const ClientIdentity &b)
{
    // All six fields are compared exactly and with case. Any difference, even of case, counts as
    // an identity change, and the file names are derived again.
    return a.surname == b.surname && a.firstName == b.firstName && a.letter == b.letter && a.day == b.day
        && a.month == b.month && a.year == b.year;
}

// File names match without regard to case.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Plan refused(Problem what, const QString &path, const QString &detail)
{
    // Only the refusal is set. Every other field keeps its default.
    Plan p;
    p.refusal = Error{what, path, detail};
    return p;
}

Plan unsafeNameRefusal(const QString &name)
{
    return refused(Problem::NameNotFileName, QString(), name);
}

ClientRecord recordOf(const Request &request, const ClientIdentity &id, const ClientFileNames &names,
                      const QString &resultsBaseName)
{
    // Letters the code page lacks are folded, so that they do not reach the file as "?".
    const auto P = [&request](const QString &text) {
        const QString transliterated = transliterateToCzech(text, request.asciiMode);
        // When folding fails, the transliterated text is kept instead of refusing the save. Names
        // that become file names are checked by clientFileNames instead.
        return foldToCodePage(transliterated).value_or(transliterated);
    };
    const Form &f = request.form;
    ClientRecord r;
    r.surname = P(id.surname);
    r.firstName = P(id.firstName);
    // The birth date is rebuilt from the normalised parts, for example "12.03.1985".
    r.birthDate = id.day + QLatin1Char('.') + id.month + QLatin1Char('.') + id.year;
    r.address1 = P(f.address1);
    r.address2 = P(f.address2);
    r.note1 = P(f.note1);
    r.note2 = P(f.note2);
    r.animal = request.animal;
    r.savedDate = request.savedDate;
    // The letter is stored normalised but is not transliterated. Phone and e-mail below are stored
    // as typed.
    r.letter = id.letter;
    r.recordBaseName = names.recordBaseName;
    r.exportSubdir = names.exportSubdir;
    r.exportPrefix = names.exportPrefix;
    r.resultsBaseName = resultsBaseName;
    r.phone = f.phone;
    r.email = f.email;
    return r;
}

} // namespace

Plan plan(const FileStore &files, const Request &request)
{
    const ClientIdentity id = normalizedIdentity(request.form.identity);
    const std::optional<Loaded> &loaded = request.loaded;
    Plan p;
    // A new client has no snapshot, so identityChanged stays false for it.
    p.identityChanged = loaded && !sameIdentity(id, loaded->snapshot);

    // A loaded record without a name of its own gets one, as a new client would.
    const bool rename = !loaded || p.identityChanged || loaded->loadedRecordBaseName.isEmpty();
    // A loaded record keeps its stored names unless one of the conditions above asks for a rename.
    // Editing only the address therefore keeps its file.
    ClientFileNames names{loaded ? loaded->loadedRecordBaseName : QString(), loaded ? loaded->exportSubdir : QString(),
                          loaded ? loaded->exportPrefix : QString()};
    if (rename) {
        const auto derived = clientFileNames(id, request.asciiMode);
        if (!derived) {
            p.refusal = derived.error();
            return p;
        }
        names = *derived;
        // A record saved earlier under the folded name keeps being used. A loaded record that keeps
        // its name is its own file, whatever twin it has.
        const QString folded = TextHelpers::foldedToAscii(names.recordBaseName);
        // The ASCII-folded name is used only when a file of that name already exists. A record
        // first saved in ASCII mode is found again when saving without it.
        if (files.exists(request.registerDir + folded + QStringLiteral(".txt")))
            names.recordBaseName = folded;
    }

    // The record base name must always be a safe name. The export names below may be empty.
    if (!isSafeFileName(names.recordBaseName))
        return unsafeNameRefusal(names.recordBaseName);
    // The export names of an old record may be missing; given, they must stay in their directory.
    for (const QString &name : {names.exportSubdir, names.exportPrefix}) {
        if (!name.isEmpty() && !isSafeFileName(name))
            return unsafeNameRefusal(name);
    }
    p.recordBaseName = names.recordBaseName;
    p.recordPath = request.registerDir + names.recordBaseName + QStringLiteral(".txt");

    // The plan carries no record here, so carryOut writes nothing and the existing file stays as
    // it is.
    if (!loaded && files.exists(p.recordPath))
        return p; // the same client exists: it becomes current as it is

    // Names differing only in case count as the same file, so that alone is no rename.
    const bool renamed = loaded && !sameName(names.recordBaseName, loaded->loadedRecordBaseName);
    if (renamed && files.exists(p.recordPath)) {
        // A rename never overwrites a record file that already exists under the new name.
        return refused(Problem::NameTaken, p.recordPath, names.recordBaseName);
    }

    QString resultsBaseName = loaded ? loaded->resultsBaseName : QString();
    // A loaded record keeps its results base name through a rename, so its results file stays
    // linked. Only a new client or a record without one gets a number.
    if (resultsBaseName.isEmpty()) {
        const QString stem = resultsBaseStem(id);
        const auto numbered = nextResultsBaseName(files, stem);
        if (!numbered)
            return refused(Problem::NumbersExhausted, QString(), stem);
        resultsBaseName = *numbered;
    }
    // This check also covers a base name taken over from the loaded record.
    if (!isSafeFileName(resultsBaseName))
        return unsafeNameRefusal(resultsBaseName);

    p.record = recordOf(request, id, names, resultsBaseName);
    if (renamed && !loaded->loadedRecordBaseName.isEmpty())
        p.obsoletePath = request.registerDir + loaded->loadedRecordBaseName + QStringLiteral(".txt");
    return p;
}

Outcome carryOut(FileStore &files, Waits &waits, const Plan &plan)
{
    // A plan without a record writes nothing and reports success.
    if (!plan.record)
        return Outcome::success();
    // The new file is written and seen before the old one is erased, so a failure up to here
    // leaves the old record in place.
    if (const Outcome written = writeClientRecord(files, plan.recordPath, *plan.record); !written.ok())
        return written;
    if (!HandOverFiles::waitUntilVisible(files, waits, plan.recordPath))
        return Error{Problem::FileNotVisible, plan.recordPath, QString()};
    if (plan.obsoletePath.isEmpty())
        return Outcome::success();
    // An erase failure leaves both files on disk. It is reported as OldRecordKept.
    if (const Outcome erased = files.erase(plan.obsoletePath); !erased.ok())
        return Error{Problem::OldRecordKept, plan.obsoletePath, erased.error().detail, erased.error().fault};
    return Outcome::success();
}

bool saved(const Outcome &outcome)
{
    // OldRecordKept still counts as saved, because by then the new record was written and visible.
    return outcome.ok() || outcome.error().what == Problem::OldRecordKept;
}

} // namespace orvex::RecordSave
