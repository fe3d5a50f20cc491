// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportNames.h"

#include "core/clients/ClientNames.h"
#include "core/files/DriveMap.h"
#include "core/files/SettingFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace orvex::ExportNames {

namespace {

// The directories used when no base line is given. They hang under the therapy directory and are
// always separated by backslashes.
const QString DefaultProgram = Dirs::Therapy + QStringLiteral("\\Program\\");
const QString DefaultProtocol = Dirs::Therapy + QStringLiteral("\\Protocol\\");
const QString ProgramSubdir = QStringLiteral("Program");
const QString ProtocolSubdir = QStringLiteral("Protocol");

// Only trailing whitespace is cut and leading blanks stay: "D:\Export  " gives "D:\Export", and a
// line of blanks gives an empty string.
QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

QString dateTag(const QString &shortDate, bool yearFirst)
{
    QString tag;
    if (yearFirst) {
        const qsizetype length = shortDate.size();
        // With yearFirst, the last two characters are taken when the second-to-last is a digit, so
        // "08.12.2025" gives "25". Otherwise the last character is padded with "0", so "1.1.5"
        // gives "05".
        if (length >= 2 && shortDate.at(length - 2).isDigit())
            tag = shortDate.right(2);
        else
            tag = QLatin1Char('0') + shortDate.right(1);
    } else {
        tag = shortDate;
        // A blank separates too: "12 Dec 2026" gives the day as well.
        const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[./:\\- ]")));
        if (end >= 0)
            tag.truncate(end);
    }
    return tag.left(DateTagLength);
}

ProgramNames programNames(const QString &exportPrefix, const QString &dateTag, bool sAfterDate, bool sAtEnd)
{
    // The first character is dropped, so "FNovJ" gives "NovJ".
    const QString R = exportPrefix.mid(1);
    // With R "NovJ" and tag "08": both flags give "NovJ08S.txt"; sAfterDate alone gives
    // "NovJ08S.txt" under the name "NovJ08S"; sAtEnd alone and neither flag both give
    // "SNovJ08.txt".
    if (sAfterDate && sAtEnd) {
        const QString name = R + dateTag;
        return {name, name + QStringLiteral("S.txt"), name + QStringLiteral("csvS.csv"),
                name + QStringLiteral("ZentarS.txt")};
    }
    const QString name = sAfterDate ? R + dateTag + QLatin1Char('S') : QLatin1Char('S') + R + dateTag;
    return {name, name + QStringLiteral(".txt"), name + QStringLiteral("csv.csv"),
            name + QStringLiteral("Zentar.txt")};
}

Expected<Directories> directories(const std::optional<QString> &baseLine, const QString &exportSubdir,
                                  bool subdirectories)
{
    if (!baseLine)
        return Directories{DefaultProgram, DefaultProtocol, {Dirs::Therapy, DefaultProgram, DefaultProtocol}};

    QString base = withoutTrailingBlanks(*baseLine);
    // Any other base would be relative to wherever the program happens to run.
    const bool drive = DriveMap::isDrivePath(base) && base.size() > 2 && base.at(2) == QLatin1Char('\\');
    if (!drive && !QDir::isAbsolutePath(base))
        return Error{Problem::ExportBaseNotFull, base, {}};
    const QChar separator = drive ? QLatin1Char('\\') : QLatin1Char('/');
    if (!base.endsWith(separator))
        base += separator;
    // No sub-directory name puts the files straight into the base directory.
    if (!exportSubdir.isEmpty() && !isSafeFileName(exportSubdir))
        return Error{Problem::ExportOutsideBase, base, exportSubdir};

    // With base "D:\Ex\" and sub-directory "NovJ", the client directory is "D:\Ex\NovJ\", and with
    // subdirectories its program directory is "D:\Ex\NovJ\Program\". The list toCreate runs from
    // parent to child.
    const QString client = exportSubdir.isEmpty() ? base : base + exportSubdir + separator;
    if (!subdirectories)
        return Directories{client, client, {base, client}};
    const QString program = client + ProgramSubdir + separator;
    const QString protocol = client + ProtocolSubdir + separator;
    return Directories{program, protocol, {base, client, program, protocol}};
}

QString scanProtocolName(const QString &recordBaseName, const QString &dateTag)
{
    // "NovJ" with tag "08" gives "NovJScan08.txt". The summary name carries no date, so every
    // export of a client extends one summary file.
    return recordBaseName + QStringLiteral("Scan") + dateTag + QStringLiteral(".txt");
}

QString summaryProtocolName(const QString &recordBaseName)
{
    return recordBaseName + QStringLiteral(" Scan SUMA.txt");
}

} // namespace orvex::ExportNames
