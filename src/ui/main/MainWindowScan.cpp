// SPDX-License-Identifier: GPL-3.0-or-later
// The Scan command of the main window: locks the commands, lets the scan run, reports and refreshes.
#include "MainWindow.h"
#include "ProcedureDisplay.h"

#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "core/scan/ScanProcedure.h"
#include "core/text/CodeTexts.h"
#include "core/text/MessageNumbers.h"
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace orvex {

namespace {

// Between the two texts of a refusal when the client was not chosen with Open.
const QString RefusalGap(37, QLatin1Char(' '));

} // namespace

void MainWindow::showStep(const QString &name)
{
    ui.scanStepLabel->setText(CodeTexts::step(name, m_look.language));
    ui.scanStepLabel->show();
}

void MainWindow::showNotice(const QString &code)
{
    m_context.dialogs().information(CodeTexts::notice(code, m_look.language));
}

void MainWindow::hideStep()
{
    ui.scanStepLabel->clear();
    ui.scanStepLabel->hide();
}

void MainWindow::startScan()
{
    QWidget *focus = focusWidget();
    {
        // The scan waits with pending events processed: nothing else may start meanwhile.
        const BusyState::Scope busy(m_context.busy());
        scan();
    }
    returnFocus(focus, ui.graphButton); // Scan is spent: the graph is the next step
}

void MainWindow::scan()
{
    // The commands the stored measurement enables come back with its lists.
    m_commands->setAvailable(
        {ui.scanButton, ui.graphButton, ui.frequencyToolButton, ui.exportButton, ui.generatorButton}, false);
    showStep(QString());
    showToday();

    ProcedureDisplay display(*this);
    const ScanRequest request{m_client.resultsBaseName(), m_client.resultsPath(), ui.sensitivityBar->value()};
    ResultsRecord record;
    record.copyFrom(m_client.resultsRecord());
    const auto outcome = ScanProcedure(m_context.services(), display).run(request, record);
    m_client.replaceResultsRecord(record);
    hideStep();

    if (!outcome) {
        report(outcome.error());
        fillResultLists(); // the lists and their commands return to the stored measurement
    } else if (*outcome == ScanOutcome::Refused) {
        m_context.dialogs().information(m_client.openedWithOpen() ? catalogueText(Msg::ScanTooSoon)
                                                                  : catalogueText(Msg::ScanTooSoon) + RefusalGap
                                                                        + catalogueText(Msg::UseOpenNextTime));
        fillResultLists();
    } else {
        m_context.dialogs().information(catalogueText(Msg::ScanDone));
        fillResultLists();
        QCoreApplication::processEvents();
        openAnalysis();
    }

    m_commands->setAvailable(ui.scanButton, false); // one scan per load
}

} // namespace orvex
