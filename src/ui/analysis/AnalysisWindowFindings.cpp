// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of the analysis window: the list of the view, its order and the counters.
#include "AnalysisWindow.h"

#include "core/clients/CurrentClient.h"
#include "core/results/ResultLists.h"
#include "core/text/MessageNumbers.h"
#include "core/text/ScreenNumbers.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/windows/FitText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace orvex {

namespace {

// The measurement date shown beside the heading is cut to this length.
constexpr int HeadingDateLength = 43;

const QString Indent = QStringLiteral("   ");

} // namespace

// The slot, band, zoom and limit the findings list stands for; countFindings uses the same view,
// so its view count is taken under the same settings as the shown list.
Findings::View AnalysisWindow::view() const
{
    return {m_shownSlot, band(), zoom(), limit()};
}

void AnalysisWindow::buildFindings()
{
    // The busy scope stays until the method returns, so the busy state covers the rebuild, the
    // headings and the final processEvents.
    const BusyState::Scope busy(m_context.busy());
    graphPause();
    ui.limitEdit->setText(QString::number(limit()) + QStringLiteral(" %"));
    // The findings come from the current results record under view(), and showFindings writes
    // their lines.
    m_findings = Findings::build(m_client.resultsRecord(), view());
    {
        // m_ownChange is true only while the measurement is chosen; the rollback restores its old
        // value when the block ends.
        const QScopedValueRollback<bool> own(m_ownChange, true);
        m_client.chooseMeasurement(m_shownSlot, ResultLists::measurementDate(m_client.resultsRecord(), m_shownSlot));
    }
    ui.measurementHeadingEdit->setText(Indent + catalogueText(Msg::LastMeasurement) + QLatin1Char(' ')
                                       + catalogueText(Msg::FromDate));
    // The 43 characters include the three blanks of Indent, so at most 40 characters of the date
    // remain.
    ui.measurementDateEdit->setText((Indent + m_client.shownDateTime()).left(HeadingDateLength));
    for (QLineEdit *heading : {ui.measurementHeadingEdit, ui.measurementDateEdit})
        fitToField(heading);
    showFindings();
    countFindings();
    // Lets the rebuilt list and fields paint before the busy scope ends.
    QCoreApplication::processEvents();
}

void AnalysisWindow::showFindings()
{
    QStringList lines;
    lines.reserve(m_findings.size());
    for (const Findings::Finding &finding : m_findings)
        lines << Findings::line(band(), finding);
    // Updates are off while the list is cleared and filled, so it repaints once when they are
    // turned on again.
    ui.findingsList->setUpdatesEnabled(false);
    ui.findingsList->clear();
    // The lines go through the current language's way of writing numbers before they reach the
    // list.
    ui.findingsList->addItems(ScreenNumbers::ofLanguage(m_look.language).lines(lines));
    fitToField(ui.findingsList);
    ui.findingsList->setUpdatesEnabled(true);
}

void AnalysisWindow::countFindings()
{
    const ResultsRecord &record = m_client.resultsRecord();
    const int inView = Findings::count(record, view());
    const int inAll = Findings::countAll(record, m_shownSlot, limit());
    const int minutes = ui.defaultMinutesBar->value();
    ui.viewCountEdit->setText(QString::number(inView));
    ui.allCountEdit->setText(QString::number(inAll));
    // Minutes are the count times the default minutes bar: 12 findings at 5 minutes show 60.
    ui.allMinutesEdit->setText(QString::number(inAll * minutes));
    ui.viewMinutesEdit->setText(QString::number(inView * minutes));
}

void AnalysisWindow::setFindingsOrder(int position)
{
    if (m_findingsOrder == position)
        return;
    m_findingsOrder = position;
    if (m_started)
        sortFindings();
}

void AnalysisWindow::sortFindings()
{
    if (!m_started)
        return;
    // Order 1 sorts the existing findings by strength; any other order rebuilds the list from the
    // record.
    if (m_findingsOrder == 1) {
        Findings::sortByStrength(m_findings);
        showFindings();
    } else {
        buildFindings();
    }
}

void AnalysisWindow::sortFindingsByStrength()
{
    // setFindingsOrder returns early on an unchanged order, so when order 1 is already set it
    // first goes to 2 and back: the list is rebuilt and then sorted again.
    if (m_findingsOrder == 1)
        setFindingsOrder(2);
    setFindingsOrder(1);
}

void AnalysisWindow::sortFindingsByFrequency()
{
    if (m_findingsOrder == 2)
        setFindingsOrder(1);
    setFindingsOrder(2);
}

// The picked finding; a rebuilt list has none, so that ">" never takes a row the user no longer sees.
void AnalysisWindow::findingClicked()
{
    const QList<QListWidgetItem *> picked = ui.findingsList->selectedItems();
    // m_pickedFinding counts from 1; 0 means nothing picked. The first row gives 1.
    m_pickedFinding = picked.isEmpty() ? 0 : ui.findingsList->row(picked.first()) + 1;
    m_commands->setAvailable(ui.insertOneButton, m_pickedFinding > 0);
}

void AnalysisWindow::defaultMinutesChanged()
{
    ui.defaultMinutesLabel->setText(QString::number(ui.defaultMinutesBar->value()));
    countFindings();
}

} // namespace orvex
