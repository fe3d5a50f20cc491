// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace orvex {

class ResultsRecord;

// The therapy programme as the companion programs and frequency generators read it: the TXT program
// (tab-separated, in blocks), the Zentar program (comma-separated) and the Drellix program
// (semicolon-separated). Each writer gives the lines of its file.
namespace ProgramFiles {

// One entry of the output list.
struct Item
{
    double hz = 0;
    double percent = 0;
    double minutes = 0;
};

// How the TXT program is split into blocks: the positions of blocksChoice ("X", "[", "Σ").
enum class Blocks { ByTotalTime = 0, Always = 1, Never = 2 };

// From this total the "X" position splits the program into blocks of about an hour.
inline constexpr int SplitFromMinutes = 90;

// The entries of the slot's output list; empty unless its count is 1 to 200.
QList<Item> outputItems(const ResultsRecord &record, int slot);

// plusMinutes: minutes added to every entry; outputMinutes: total minutes of the list.
QStringList txtProgram(const QList<Item> &items, Blocks blocks, int outputMinutes, int plusMinutes);
// exportMinutes: minutes added on top for the generators.
QStringList zentarProgram(const QList<Item> &items, int plusMinutes, int exportMinutes);
// dateTag names the block; decimalPoint is the system's, for the seconds column.
QStringList drellixProgram(const QList<Item> &items, const QString &dateTag, int plusMinutes, int exportMinutes,
                           const QString &decimalPoint);

} // namespace ProgramFiles

} // namespace orvex
