// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanOverrides.h"

#include "core/files/FileStore.h"
#include "core/files/SettingFiles.h"

namespace orvex {

namespace {

// The value of one tuning file: the default when missing.
Expected<int> readOverride(const FileStore &files, const SettingFile &file, int defaultValue)
{
    if (!files.exists(file.path))
        return defaultValue;
    const auto lines = files.readLines(file.path);
    if (!lines)
        return Error{Problem::ScanSettingUnreadable, file.path, lines.error().detail, lines.error().fault};
    // value(0) of an empty file is an empty string, which parses as no number and counts as
    // damaged.
    const auto value = ScanOverrides::parseFirstLine(lines->value(0));
    if (!value)
        return Error{Problem::ScanSettingDamaged, file.path, QString()};
    return *value;
}

} // namespace

std::optional<int> ScanOverrides::parseFirstLine(const QString &line)
{
    qsizetype at = 0;
    // Leading spaces and tabs are skipped; other blanks are not.
    while (at < line.size() && (line[at] == QLatin1Char(' ') || line[at] == QLatin1Char('\t')))
        ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == QLatin1Char('+') || line[at] == QLatin1Char('-')))
        negative = line[at++] == QLatin1Char('-');
    const qsizetype digitsFrom = at;
    unsigned low8 = 0; // the low 8 bits do not depend on the digits beyond them, so no overflow
    while (at < line.size() && line[at] >= QLatin1Char('0') && line[at] <= QLatin1Char('9'))
        low8 = (low8 * 10 + unsigned(line[at++].unicode() - '0')) & 0xFFu;
    if (at == digitsFrom)
        return std::nullopt;
    // A minus gives the two's-complement low byte: "-5" gives 251, "-0" gives 0.
    return int((negative ? 0x100u - low8 : low8) & 0xFFu);
}

Expected<ScanOverrides> ScanOverrides::read(const FileStore &files)
{
    const ScanOverrides defaults;
    // Files are read in the order C, K, M and the first failure is returned, leaving the later
    // files unread.
    const auto C = readOverride(files, Setting::BaseSensitivity, defaults.baseSensitivity);
    if (!C)
        return C.error();
    const auto K = readOverride(files, Setting::RepeatGapUnits, defaults.repeatGapUnits);
    if (!K)
        return K.error();
    const auto M = readOverride(files, Setting::MaxMeasurements, defaults.maxMeasurements);
    if (!M)
        return M.error();
    // Only C is adjusted; K and M keep any value from 0 to 255.
    return ScanOverrides{*C == 0 ? 1 : *C, *K, *M};
}

} // namespace orvex
