// SPDX-License-Identifier: GPL-3.0-or-later
#include "Findings.h"

#include "BandView.h"
#include "core/results/ResultsRecord.h"
#include "core/text/Rounding.h"
#include "core/text/TextHelpers.h"

#include <algorithm>

namespace orvex::Findings {

namespace {

// The one walk under both build and count, so the two keep the same rows: each row of the view
// whose column-2 strength is at least the limit, with its column-1 code.
template<typename Visit>
void forEachFinding(const ResultsRecord &record, const View &view, Visit visit)
{
    const BandView::Rows rows = BandView::rows(view.zoom, BandView::rowCount(record, view.band));
    for (int row = rows.first; row <= rows.last; ++row) {
        const int strength = record.band(view.band, view.slot, row, 2);
        if (strength >= view.limit)
            visit(Finding{record.band(view.band, view.slot, row, 1), strength});
    }
}

} // namespace

QList<Finding> build(const ResultsRecord &record, const View &view)
{
    QList<Finding> findings;
    forEachFinding(record, view, [&findings](const Finding &finding) { findings << finding; });
    return findings;
}

int count(const ResultsRecord &record, const View &view)
{
    int n = 0;
    forEachFinding(record, view, [&n](const Finding &) { ++n; });
    return n;
}

int countAll(const ResultsRecord &record, int slot, int limit)
{
    int n = 0;
    for (int band = 1; band <= BandView::ShownBands; ++band)
        n += count(record, View{slot, band, 0, limit});
    return n;
}

void sortByStrength(QList<Finding> &findings)
{
    // Stable, so after build's row order, equal strengths stay in ascending frequency.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.strength > b.strength; });
}

QString line(int band, const Finding &finding)
{
    using TextHelpers::padForLists;
    // Padded fields and a run of blanks that differs by band keep the strength column in line; in
    // band 1, code 1234 is 12.34 Hz, written with two decimals.
    const QString strength = QString::number(finding.strength) + QStringLiteral(" % ");
    switch (band) {
    case 1:
        return QStringLiteral("  ") + padForLists(formatFixed(BandView::frequencyHz(band, finding.code), 2))
               + QString(10, QLatin1Char(' ')) + strength;
    case 2:
        return QStringLiteral("  ") + padForLists(formatFixed(BandView::frequencyHz(band, finding.code), 1))
               + QString(12, QLatin1Char(' ')) + strength;
    case 3:
        return padForLists(QString::number(finding.code)) + QString(13, QLatin1Char(' ')) + strength;
    default:
        // Band 4 shows the code itself with "k", as its codes count kilohertz.
        return padForLists(QString::number(finding.code)) + QStringLiteral(" k          ") + strength;
    }
}

} // namespace orvex::Findings
