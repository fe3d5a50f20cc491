// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryPages.h"

#include <QtGlobal>

namespace orvex::HistoryPages {

namespace {

constexpr int MaxPages = 7;

} // namespace

int pageCount(int measurements)
{
    // No measurements or 1 to 10 measurements give one page, and 11 give two.
    return qMax(0, measurements - 1) / PageSize + 1;
}

QString pageCaption(int page)
{
    if (page < 1 || page > MaxPages)
        return QString();
    const int first = (page - 1) * PageSize + 1;
    return QStringLiteral("%1..%2").arg(first, 2).arg(page * PageSize);
}

Page page(int page, int pageCount, int measurements)
{
    Page shown{(page - 1) * PageSize + 1, page * PageSize};
    // Only the last page is cut: page 2 of 2 with 14 measurements shows 11 to 14.
    if (page >= pageCount)
        shown.pageLast = qMin(shown.pageLast, measurements);
    return shown;
}

Choice choose(int firstOfPage, int item, int measurements)
{
    const int measurement = firstOfPage + item;
    // Item 5 of the page from 11, with 14 stored, is measurement 16, past the end, so measurement
    // 11 at item 0 is chosen.
    if (measurement > measurements)
        return {firstOfPage, 0};
    return {measurement, item};
}

} // namespace orvex::HistoryPages
