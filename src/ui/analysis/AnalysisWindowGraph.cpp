// The graph of the analysis window: the range and zoom, the curve and the limit line.
#include "AnalysisWindow.h"

#include "GraphView.h"
#include "core/analysis/GraphGeometry.h"
#include "core/clients/CurrentClient.h"
#include "core/text/MessageNumbers.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/windows/AppContext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace orvex {

int AnalysisWindow::band() const
{
    return qMax(0, ui.RozsahFrekvenci->itemIndex()) + 1;
}

int AnalysisWindow::zoom() const
{
    return qMax(0, ui.RozsahFrekvenciDetail->itemIndex());
}

void AnalysisWindow::VyplnDetailClick()
{
    // The caller rebuilds the lists and the graph for the new items.
    const QSignalBlocker quiet(ui.RozsahFrekvenciDetail);
    ui.RozsahFrekvenciDetail->setItems(GraphGeometry::zoomItems(band()));
    ui.RozsahFrekvenciDetail->button(0)->setAccessibleName(FATisk(Msg::NameNoZoom)); // its caption is "---"
    ui.RozsahFrekvenciDetail->setItemIndex(0);
}

void AnalysisWindow::VypocitatGrafClick()
{
    const BusyState::Scope busy(m_context.busy());
    TimerSouborGraf();
    const GraphGeometry::Curve curve =
        GraphGeometry::curve(m_client.KlientdataSc(), {m_Aktz, band(), zoom()}, ui.PaintBox1->size());
    ui.PaintBox1->setLimit(ui.nastav_limit->value());
    ui.PaintBox1->showCurve(curve, band(), zoom());
    QCoreApplication::processEvents();
    TimerSouborGraf();
}

void AnalysisWindow::RozsahFrekvenciClick()
{
    if (!m_startujihotovo)
        return;
    const BusyState::Scope busy(m_context.busy());
    TimerSouborGraf();
    VyplnDetailClick();
    setPrepinac(2);
    setPrepinacOUT(2);
    FrequencyVyplClick();
    VypocitatGrafClick();
    hideMinutesEditor();
}

void AnalysisWindow::RozsahFrekvenciDetailClick()
{
    if (!m_startujihotovo)
        return;
    const BusyState::Scope busy(m_context.busy());
    TimerSouborGraf();
    setPrepinac(2);
    setPrepinacOUT(2);
    FrequencyVyplClick();
    VypocitatGrafClick();
    hideMinutesEditor();
}

void AnalysisWindow::nastav_limitChange()
{
    const int position = ui.nastav_limit->value();
    ui.limit_ukazatel->setText(QString::number(position));
    ui.PaintBox1->setLimit(position);
    if (!m_startujihotovo)
        return;
    // The limit bar stays disabled until the lists and the graph follow the new limit.
    const BusyState::Scope busy(m_context.busy());
    if (m_writeLimit)
        m_writeLimit(position);
    ZobrazFr();
}

void AnalysisWindow::ZobrazFr()
{
    setPrepinac(2);
    setPrepinacOUT(2);
    FrequencyVyplClick();
    VypocitatGrafClick();
}

} // namespace orvex
