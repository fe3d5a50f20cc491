// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class ResultsRecord;

// Which rows of a band the analysis window looks at: the whole band (zoom item 0) or a block of
// one hundred rows (zoom item z from 1).
namespace BandView {

constexpr int ShownBands = 4;   // band 5 is stored but never shown
constexpr int ZoomRows = 100;   // rows of one zoom item

// Rows the band uses, as the scan stores it in measurement 1 (row 1001, column 1); a value that no
// band can have is held to the rows there are.
int rowCount(const ResultsRecord &record, int band);

struct Rows
{
    int first = 1;
    int last = 0; // below first: no rows
};

Rows rows(int zoom, int rowCount);

// Frequency in hertz of a band's frequency code.
double frequencyHz(int band, int code);

} // namespace BandView

} // namespace orvex
