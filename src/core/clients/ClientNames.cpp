// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientNames.h"

#include "NameFolding.h"
#include "Transliteration.h"
#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"
#include "core/text/TextHelpers.h"

namespace orvex {

using TextHelpers::foldedToAscii;

namespace {

// The results base name counts in one byte.
constexpr int MaxResultsNumber = 255;

// indexOf finds only the first occurrence of the marker, anywhere in the line.
const QString RepairMarker = QStringLiteral("ErrorSoubAdrdat");
// The marker and the five characters after it.
constexpr int RepairMarkerSpan = 20;

// Blanks are chopped only while more than one character remains, so a lone blank survives the loop
// and is caught by the blank test. "Ab  " becomes "Ab", and both "" and " " become "X".
QString normalizedName(QString name)
{
    const QLatin1Char blank(' ');
    while (name.size() > 1 && name.endsWith(blank))
        name.chop(1);
    return name.isEmpty() || name == blank ? QStringLiteral("X") : name;
}

// Only the first character counts. "bx" becomes "b", and " " becomes no letter at all.
QString normalizedLetter(const QString &letter)
{
    const QString first = letter.left(1);
    return first == QLatin1String(" ") ? QString() : first;
}

} // namespace

ClientIdentity normalizedIdentity(ClientIdentity identity)
{
    identity.surname = normalizedName(identity.surname);
    identity.firstName = normalizedName(identity.firstName);
    identity.letter = normalizedLetter(identity.letter);
    return identity;
}

Expected<ClientFileNames> clientFileNames(const ClientIdentity &identity, bool asciiMode)
{
    // The names are normalised first, so empty names already read "X" here.
    const ClientIdentity id = normalizedIdentity(identity);
    // One flag gathers the failures of every part. All parts are still built, and the error is
    // returned once at the end.
    bool unfoldable = false;
    const auto transliterated = [asciiMode, &unfoldable](const QString &text,
                                                         TransliterationTarget target = TransliterationTarget::CodePage) {
        // Transliteration comes before folding. A part that cannot be folded adds empty text and
        // sets the flag.
        const auto folded = foldToCodePage(transliterateToCzech(text, asciiMode, target));
        unfoldable = unfoldable || !folded;
        return folded.value_or(QString());
    };
    const auto fileText = [asciiMode](const QString &text) {
        // In ASCII mode the parts of the person name are also folded to 7-bit ASCII. The date does
        // not pass through here.
        return asciiMode ? foldedToAscii(text) : text;
    };

    const QString letter = transliterated(id.letter);
    // A letter brings its own trailing blank, so a client without one gets no double blank.
    const QString letterPart = letter.isEmpty() ? QString() : letter + QLatin1Char(' ');
    const QString person = fileText(transliterated(id.surname)) + QLatin1Char(' ')
        + fileText(transliterated(id.firstName)) + QLatin1Char(' ') + fileText(letterPart);

    // The prefix parts are cut before transliteration, so they may grow ("Щук" -> "Scuk").
    const QString surnamePart = foldedToAscii(transliterated(id.surname.left(3), TransliterationTarget::Ascii));
    // Only the first character of the first name is taken. As the comment above says, it may still
    // grow through transliteration.
    const QString firstNamePart = foldedToAscii(transliterated(id.firstName.left(1), TransliterationTarget::Ascii));

    const QString date = transliterated(id.day + id.month + id.year);
    // The error text gives the first name before the surname.
    if (unfoldable)
        return Error{Problem::NameUnfoldable, QString(), id.firstName + QLatin1Char(' ') + id.surname};
    // Example: surname "Ab", first name "Cd", letter "e", born 01.02.1990 give "Ab Cd e 01021990",
    // "Ab Cd e 1990" and "FAbCe".
    return ClientFileNames{
        person + date,
        person + transliterated(id.year),
        QLatin1Char('F') + surnamePart + firstNamePart + fileText(letter),
    };
}

QString resultsBaseStem(const ClientIdentity &identity)
{
    return identity.year + identity.month + identity.day;
}

std::optional<QString> nextResultsBaseName(const FileStore &files, const QString &base)
{
    // Numbers are tried from 1 upwards, so the lowest free number is always the one chosen.
    for (int n = 1; n <= MaxResultsNumber; ++n) {
        const QString candidate = base + QString::number(n);
        // A number counts as taken if either extension exists under that name.
        if (!files.exists(Dirs::clientDataFile(candidate, QStringLiteral(".dat")))
            && !files.exists(Dirs::clientDataFile(candidate, QStringLiteral(".scp"))))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QString> repairResultsBaseName(const FileStore &files, const QString &line)
{
    const qsizetype marker = line.indexOf(RepairMarker);
    if (marker < 0)
        return line;
    // The marker and the five characters after it are cut out, and the rest is the base to number.
    // For example, "19850312ErrorSoubAdrdat12345" is numbered from "19850312".
    return nextResultsBaseName(files, QString(line).remove(marker, RepairMarkerSpan));
}

bool isSafeFileName(const QString &name)
{
    // Empty, "." and ".." are refused, as is any name holding a backslash, slash or colon. Other
    // characters, leading dots among them, pass.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char(':'));
}

} // namespace orvex
