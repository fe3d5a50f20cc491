// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Fixed layouts of numbers and texts shared by lists, exported files and file names.
namespace TextHelpers {

// Unit of an exported frequency: "kHz" from 1000 Hz up, else "Hz" (also for NaN).
QString exportUnit(double f);
// The frequency in the unit of exportUnit with three decimals: 7.83 -> "7.830", 1500 -> "1.500".
QString frequencyInExportUnit(double f);
// Colour of an appearance colour index "0" to "15", red in the lowest byte; 0 for "0" (not set,
// keep the design colour); any other text gives the default 99,204,254.
quint32 appearanceColour(const QString &s);
// Left padding of a short number for the result lists (six, four or two blanks by length 1-3).
QString padForLists(const QString &s);
// Left padding of a short number for the protocols (four, three or two blanks by length 1-3).
QString padForProtocols(const QString &s);
// The text folded to 7-bit ASCII ("bez diakritiky": without diacritics): accented Latin letters
// become their base letter, every other non-ASCII character "?"; the length is kept.
QString foldedToAscii(const QString &s);
// A date or time text made fit for a file name: ". / : ; -" become "_".
QString separatorsToUnderscores(const QString &s);

} // namespace TextHelpers

} // namespace orvex
