// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace orvex {

class ResultsRecord;

// A client's progress over the stored measurements: per measurement the findings at the limit of
// each shown band and the output list's minutes, and one frequency's strength in every measurement.
// Everything runs oldest first, as a time axis does.
namespace Progress {

constexpr int Bands = 4; // band 5 is stored but never shown
// The bands in the order of the main window's lists: kilohertz first.
constexpr std::array<int, Bands> ShownOrder{4, 3, 2, 1};

// A band named by its range, as the screen writes numbers in the language: "1–1000 kHz", "0,00–9,99 Hz".
QString bandName(int band, int language);

struct Measurement
{
    int slot = 1;                      // 1 newest
    std::optional<double> date;        // DateTimeValue; none when the stored value is no date
    std::array<int, Bands> findings{}; // at the limit, bands 1 to 4
    int entries = 0;                   // output list
    qint64 minutes = 0;                // whole minutes of the output list
};

// The stored measurements; none for a client without one. A damaged measurement count is held
// to the slots there are.
QList<Measurement> measurements(const ResultsRecord &record, int limit);

// A frequency as the bands hold it: the band and the row of its code.
struct Frequency
{
    int band = 1;
    int row = 1;

    double hz() const;
    // "7.83 Hz", "45.5 Hz", "150 Hz", "120 kHz", as the lists write them.
    QString text() const;
    bool operator==(const Frequency &) const = default;
};

// The band row nearest to `hz`; none outside 0 Hz to 1000 kHz.
std::optional<Frequency> locate(double hz);
// The frequency of a finding of band 1 to 4.
Frequency fromCode(int band, int code);
// A typed frequency: a number with a full stop or a comma, in Hz or with the unit "Hz", "kHz"
// or "k"; none when it is no frequency of the bands.
std::optional<Frequency> parse(const QString &text);

struct Strength
{
    int slot = 1;
    std::optional<double> date;
    int percent = 0;
};

// The frequency's strength in every stored measurement.
QList<Strength> strengths(const ResultsRecord &record, const Frequency &frequency);

// The date of a slot, when the stored value is a date the calendar can hold.
std::optional<double> measurementDate(const ResultsRecord &record, int slot);

} // namespace Progress

} // namespace orvex
