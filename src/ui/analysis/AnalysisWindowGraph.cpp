// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of the analysis window: the range and zoom, the curve and the limit line.
#include "AnalysisWindow.h"

#include "GraphView.h"
#include "core/analysis/GraphGeometry.h"
#include "core/clients/CurrentClient.h"
#include "core/text/CatalogueLanguage.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/RadioGroup.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/Look.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace orvex {

int AnalysisWindow::band() const
{
    return qMax(0, ui.rangeChoice->itemIndex()) + 1;
}

int AnalysisWindow::zoom() const
{
    return qMax(0, ui.zoomChoice->itemIndex());
}

void AnalysisWindow::fillZoomItems()
{
    // The caller rebuilds the lists and the graph for the new items.
    const QSignalBlocker quiet(ui.zoomChoice);
    ui.zoomChoice->setItems(GraphGeometry::zoomItems(band(), CatalogueLanguage::numberLocale(m_look.language)));
    ui.zoomChoice->button(0)->setAccessibleName(catalogueText(Msg::NameNoZoom)); // its caption is "---"
    // The items show bare numbers; a screen reader says their unit too.
    for (int zoom = 1; zoom < ui.zoomChoice->count(); ++zoom)
        ui.zoomChoice->button(zoom)->setAccessibleName(
            GraphView::spanText(GraphGeometry::zoomSpan(band(), zoom), m_look.language));
    ui.zoomChoice->setItemIndex(0);
}

void AnalysisWindow::computeGraph()
{
    const BusyState::Scope busy(m_context.busy());
    graphPause();
    const GraphGeometry::Curve curve =
        GraphGeometry::curve(m_client.resultsRecord(), {m_shownSlot, band(), zoom()}, ui.graphView->size());
    ui.graphView->setLimit(ui.limitBar->value());
    ui.graphView->showCurve(curve, band(), zoom());
    QCoreApplication::processEvents();
    graphPause();
}

void AnalysisWindow::rangeChosen()
{
    if (!m_started)
        return;
    const BusyState::Scope busy(m_context.busy());
    graphPause();
    fillZoomItems();
    setFindingsOrder(2);
    setOutputOrder(2);
    buildFindings();
    computeGraph();
    hideMinutesEditor();
}

void AnalysisWindow::zoomChosen()
{
    if (!m_started)
        return;
    const BusyState::Scope busy(m_context.busy());
    graphPause();
    setFindingsOrder(2);
    setOutputOrder(2);
    buildFindings();
    computeGraph();
    hideMinutesEditor();
}

void AnalysisWindow::limitChanged()
{
    const int position = ui.limitBar->value();
    ui.limitLabel->setText(QString::number(position));
    ui.graphView->setLimit(position);
    if (!m_started)
        return;
    // The limit bar stays disabled until the lists and the graph follow the new limit.
    const BusyState::Scope busy(m_context.busy());
    m_client.setDisplayLimit(position); // for the rest of the run, not written to the settings
    applyLimit();
}

void AnalysisWindow::applyLimit()
{
    setFindingsOrder(2);
    setOutputOrder(2);
    buildFindings();
    computeGraph();
}

} // namespace orvex
