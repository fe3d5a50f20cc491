// SPDX-License-Identifier: GPL-3.0-or-later
// The output list of the analysis window: insertions, order, minutes, deletions and saving.
#include "AnalysisWindow.h"
#include "ui/windows/FitText.h"

#include "core/analysis/AnalysisSave.h"
#include "core/analysis/BandView.h"
#include "core/clients/CurrentClient.h"
#include "core/text/MessageNumbers.h"
#include "core/text/ScreenNumbers.h"
#include "ui/windows/Look.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/ColorPanel.h"
#include "ui/widgets/GlassButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <cmath>

namespace orvex {

// Tells the user that the program list is full.
void AnalysisWindow::showFull()
{
    m_context.dialogs().information(catalogueText(Msg::ProgramFull));
}

// Each finding becomes an entry with the current band and the default minutes bar; block chooses
// insertBlock over insertAll. A true result from either means the list is full, and the user is
// told.
void AnalysisWindow::insertFindings(const QList<Findings::Finding> &findings, bool block)
{
    QList<OutputList::Entry> entries;
    entries.reserve(findings.size());
    for (const Findings::Finding &finding : findings)
        entries << OutputList::fromFinding(band(), finding, ui.defaultMinutesBar->value());
    if (block ? OutputList::insertBlock(m_outputRows, entries) : OutputList::insertAll(m_outputRows, entries))
        showFull();
}

void AnalysisWindow::insertOne()
{
    // The picked number is checked against the current findings, since it counts from 1 and the
    // list may have been rebuilt since the click.
    if (m_pickedFinding > 0 && m_pickedFinding <= m_findings.size()) {
        const OutputList::Entry entry =
            OutputList::fromFinding(band(), m_findings.at(m_pickedFinding - 1), ui.defaultMinutesBar->value());
        // A true result means the list is full: the message is shown and nothing is saved.
        if (OutputList::insertOne(m_outputRows, entry))
            showFull();
        else
            saveAndShowOutputList();
    } else if (OutputList::count(m_outputRows) >= ResultsRecord::MaxOutputs) {
        showFull();
    }
    // The insert-one button needs a new pick after every attempt.
    m_commands->setAvailable(ui.insertOneButton, false);
}

void AnalysisWindow::insertView()
{
    const bool full = OutputList::count(m_outputRows) >= ResultsRecord::MaxOutputs;
    // An empty findings list inserts nothing, and a full output list only gets the message.
    if (ui.findingsList->count() > 0 && !full) {
        insertFindings(m_findings, true);
        saveAndShowOutputList();
    } else if (full) {
        showFull();
    }
    m_commands->setAvailable(ui.insertOneButton, false);
}

void AnalysisWindow::insertAll()
{
    if (!m_context.dialogs().question(catalogueText(Msg::ReallyAddAll)))
        return;
    QList<OutputList::Entry> entries;
    // Every shown band is built anew with zoom 0, the whole band, at the current limit, and each
    // finding is turned into an entry with its own band b rather than the chosen one.
    for (int b = 1; b <= BandView::ShownBands; ++b) {
        for (const Findings::Finding &finding : Findings::build(m_client.resultsRecord(), {m_shownSlot, b, 0, limit()}))
            entries << OutputList::fromFinding(b, finding, ui.defaultMinutesBar->value());
    }
    if (OutputList::insertAll(m_outputRows, entries))
        showFull();
    // The list is saved and shown whether or not it became full.
    saveAndShowOutputList();
    m_commands->setAvailable(ui.insertOneButton, false);
}

void AnalysisWindow::clearOutputDisplay()
{
    ui.outputList->clear();
    ui.outputMinutesEdit->clear();
    ui.outputCountEdit->clear();
}

void AnalysisWindow::saveAndShowOutputList()
{
    // The record is saved before the display is rebuilt, so the file follows every change shown.
    saveRecord();
    clearOutputDisplay();
    const int n = OutputList::count(m_outputRows);
    // An empty list leaves the display cleared and the buttons as they were.
    if (n == 0)
        return;
    m_commands->setAvailable(
        {ui.deleteLastButton, ui.pathogensButton, ui.outputByStrengthButton, ui.outputByFrequencyButton}, true);
    ui.outputCountEdit->setText(QString::number(n));
    showOutputMinutes();
    QStringList lines;
    lines.reserve(n);
    // Entries count from 1 to n.
    for (int i = 1; i <= n; ++i)
        lines << OutputList::line(OutputList::entry(m_outputRows, i));
    ui.outputList->addItems(ScreenNumbers::ofLanguage(m_look.language).lines(lines));
    fitToField(ui.outputList);
}

void AnalysisWindow::showOutputMinutes()
{
    ui.outputMinutesEdit->setText(QString::number(OutputList::totalMinutes(m_outputRows)));
}

// The whole record goes to the file after every change. The list in the record keeps the change even
// when the file cannot be written; the next change writes it again.
void AnalysisWindow::saveRecord()
{
    const QString path = m_client.resultsPath();
    // Without a results path, neither the record nor the file takes the rows; they stay only in
    // m_outputRows.
    if (path.isEmpty())
        return;
    {
        const QScopedValueRollback<bool> own(m_ownChange, true);
        m_client.storeOutputList(m_shownSlot, m_outputRows);
    }
    // The whole results record is written, and a failure is reported.
    const Outcome saved = AnalysisSave::saveResults(m_context.files(), path, m_client.resultsRecord());
    if (!saved.ok())
        report(saved.error());
}

void AnalysisWindow::setOutputOrder(int position)
{
    if (m_outputOrder == position)
        return;
    m_outputOrder = position;
    if (m_started)
        sortOutputList();
}

void AnalysisWindow::sortOutputList()
{
    if (!m_started)
        return;
    // Order 1 sorts by strength; any other value sorts by frequency.
    OutputList::sort(m_outputRows, m_outputOrder == 1 ? OutputList::Order::ByStrength : OutputList::Order::ByFrequency);
    hideMinutesEditor(); // its entry has moved
    saveAndShowOutputList();
}

void AnalysisWindow::sortOutputByStrength()
{
    // As with the findings, an order that is already set is switched away and back, so a click
    // re-sorts the list.
    if (m_outputOrder == 1)
        setOutputOrder(2);
    setOutputOrder(1);
}

void AnalysisWindow::sortOutputByFrequency()
{
    if (m_outputOrder == 2)
        setOutputOrder(1);
    setOutputOrder(2);
}

void AnalysisWindow::outputEntryClicked()
{
    const int row = ui.outputList->currentRow();
    if (row < 0)
        return;
    // The list row counts from 0 and the entry number from 1: row 0 edits entry 1.
    m_editedEntry = row + 1;
    const double minutes = OutputList::entry(m_outputRows, m_editedEntry).minutes;
    // A non-finite minute value starts the bar at 0; other values are cut to whole minutes, so 7.9
    // starts at 7.
    ui.entryMinutesBar->setValue(std::isfinite(minutes) ? int(minutes) : 0);
    // Sets the label to the value just put on the bar.
    entryMinutesChanged();
    ui.minutesEditorPanel->show();
}

void AnalysisWindow::entryMinutesChanged()
{
    ui.entryMinutesLabel->setText(QString::number(ui.entryMinutesBar->value()));
}

void AnalysisWindow::confirmEntryMinutes()
{
    // The entry number must still lie within the list, so an entry that no longer exists is never
    // written.
    if (m_editedEntry > 0 && m_editedEntry <= OutputList::count(m_outputRows)) {
        OutputList::setMinutes(m_outputRows, m_editedEntry, ui.entryMinutesBar->value());
        saveAndShowOutputList();
    }
    hideMinutesEditor();
}

void AnalysisWindow::hideMinutesEditor()
{
    // 0 marks that no entry is being edited, which confirmEntryMinutes then refuses.
    m_editedEntry = 0;
    hidePart(ui.minutesEditorPanel, ui.outputList);
}

void AnalysisWindow::deleteLast()
{
    OutputList::deleteLast(m_outputRows);
    // saveAndShowOutputList returns before it touches the buttons when the list is empty, so this
    // branch clears the display and disables the four buttons itself before it saves.
    if (OutputList::count(m_outputRows) > 0) {
        saveAndShowOutputList();
    } else {
        clearOutputDisplay();
        m_commands->setAvailable(
            {ui.deleteLastButton, ui.pathogensButton, ui.outputByStrengthButton, ui.outputByFrequencyButton}, false);
        saveRecord();
    }
    // The edited entry may have been the deleted one, so the editor closes in both cases.
    hideMinutesEditor();
}

void AnalysisWindow::deleteAll()
{
    if (m_context.dialogs().question(catalogueText(Msg::ReallyDeleteAll))) {
        OutputList::clear(m_outputRows);
        clearOutputDisplay();
        m_commands->setAvailable({ui.deleteLastButton, ui.pathogensButton}, false);
        m_commands->setAvailable({ui.outputByStrengthButton, ui.outputByFrequencyButton}, true);
        saveRecord();
    }
    // The editor closes even when the user declines.
    hideMinutesEditor();
}

} // namespace orvex
