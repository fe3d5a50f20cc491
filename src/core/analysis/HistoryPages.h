// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// The history panel of the analysis window: the stored measurements in pages of ten.
namespace HistoryPages {

constexpr int PageSize = 10;

// Pages of `measurements` stored measurements; at least one.
int pageCount(int measurements);

// "DesiTxtx": " 1..10", "11..20", ... "61..70"; empty for any other page.
QString pageCaption(int page);

struct Page
{
    int pageFirst = 1; // first measurement shown
    int pageLast = 0;  // last measurement shown; below pageFirst: none
};

// The measurements page `page` of `pageCount` shows; the last page ends at the last measurement.
Page page(int page, int pageCount, int measurements);

struct Choice
{
    int measurement; // the chosen measurement
    int item;        // the item of the page it stands at
};

// Item `item` of the page that starts at `firstOfPage`: beyond the last measurement it falls back
// to the page's first measurement and item 0.
Choice choose(int firstOfPage, int item, int measurements);

} // namespace HistoryPages

} // namespace orvex
