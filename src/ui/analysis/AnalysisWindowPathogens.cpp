// SPDX-License-Identifier: GPL-3.0-or-later
// The pathogen view of the analysis window: the output list matched against the pathogen list.
#include "AnalysisWindow.h"

#include "PathogenMatchModel.h"
#include "core/analysis/PathogenLookup.h"
#include "core/procedures/AppContext.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"

#include <QListView>
#include <QSlider>

namespace orvex {

namespace {

// Pixels kept between the close button's width and the right edge of the match list when the sort
// panel is placed. With the list at x 0, 600 wide, and an 80-wide button, the panel goes to 495.
constexpr int CloseGap = 25;

} // namespace

// pathogenSortPanel sits at the right edge of the pathogen list.
void AnalysisWindow::placePathogenView()
{
    // The match list moves to the left edge and keeps its height position; the panel is placed
    // from the list's new position.
    ui.pathogenMatchList->move(0, ui.pathogenMatchList->y());
    ui.pathogenSortPanel->move(ui.pathogenMatchList->x() + ui.pathogenMatchList->width()
                                   - ui.closePathogensButton->width() - CloseGap,
                               ui.pathogenSortPanel->y());
}

void AnalysisWindow::hidePathogenView()
{
    hidePart(ui.pathogenMatchList, ui.pathogensButton);
    hidePart(ui.pathogenSortPanel, ui.pathogensButton);
}

void AnalysisWindow::showPathogens()
{
    // Each opening starts in grouping 1, by entry.
    ui.pathogenGroupingSlider->setValue(1);
    ui.pathogenMatchList->show();
    // Raising the list and the panel puts them above the other parts of the window.
    ui.pathogenMatchList->raise();
    ui.pathogenSortPanel->show();
    ui.pathogenSortPanel->raise();
    ui.pathogenMatchList->setFocus(Qt::OtherFocusReason);
    lookUpPathogens();
}

void AnalysisWindow::pathogenGroupingChanged()
{
    // Before the window has started, a grouping change does not trigger a lookup.
    if (m_started)
        lookUpPathogens();
}

void AnalysisWindow::closePathogenView()
{
    hidePathogenView();
}

void AnalysisWindow::lookUpPathogens()
{
    const int n = OutputList::count(m_outputRows);
    // Export is offered only while the output list has entries, and only if an export callback is
    // set.
    if (m_enableExport)
        m_enableExport(n > 0);
    if (n == 0)
        return;
    QList<PathogenLookup::Entry> entries;
    for (int i = 1; i <= n; ++i) {
        const OutputList::Entry entry = OutputList::entry(m_outputRows, i);
        // Only each entry's frequency and per cent go to the lookup.
        entries << PathogenLookup::Entry{entry.hz, entry.percent};
    }
    const auto grouping = ui.pathogenGroupingSlider->value() == 1 ? PathogenLookup::Grouping::ByEntry
                                                          : PathogenLookup::Grouping::ByPathogen;
    PathogenLookup::Found found = PathogenLookup::lookUp(m_context.files(), entries, grouping);
    m_pathogenMatches->setMatches(std::move(found.matches));
    // The matches are set first, so those found are shown even when a problem is reported.
    if (found.problem)
        report(*found.problem);
}

} // namespace orvex
