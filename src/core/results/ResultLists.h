// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace orvex {

class ResultsRecord;

// The lines of the main window's result lists for one measurement slot: a list per band 1 to 4 with
// the findings that reach the display limit, and the output list with minutes and per cent.
namespace ResultLists {

struct BandList
{
    QStringList lines; // six header lines, then one line per finding
    int findings = 0;  // number of finding lines (the count edit)
};

struct OutputList
{
    QStringList lines;       // empty when there are no entries; else six header lines and the entries
    int entries = 0;         // outputCountEdit: 0 when empty or when the stored count is above 200
    qint64 totalMinutes = 0; // totalTimeText: sum of the whole minutes of the entries
};

// `frequencyCaption` is the catalogue text "Frequency:" of the current language (header line 4).
BandList bandList(const ResultsRecord &record, int slot, int band, int limit, const QString &frequencyCaption);
OutputList outputList(const ResultsRecord &record, int slot, const QString &frequencyCaption);

// The frequencies band 1 to 4 covers, as headings name them ("0.01 - 9.99 Hz").
QString bandRange(int band);

// One finding line of band 1 to 4: code and strength.
QString findingLine(int band, int code, int strength);
// Where an output list is shown. The analysis window sets a frequency below 10 Hz one column further
// left than the main window and the report do, as the designed windows show it; nothing reads these
// lines back, and the export files have their own layout (Protocols).
enum class OutputLayout { MainWindow, AnalysisWindow };
// One output entry: frequency in Hz, per cent, minutes.
QString outputLine(double hz, double percent, double minutes, OutputLayout layout = OutputLayout::MainWindow);

// shownDateTime: the date and time of the slot's measurement, at most 40 characters.
QString measurementDate(const ResultsRecord &record, int slot);

} // namespace ResultLists

} // namespace orvex
