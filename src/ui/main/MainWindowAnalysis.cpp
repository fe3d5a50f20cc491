// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands for the analysis window, the report of the shown measurement and the progress.
#include "MainWindow.h"

#include "core/clients/CurrentClient.h"
#include "core/text/MessageNumbers.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/report/ReportCommand.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/windows/Look.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/WindowScaling.h"

namespace orvex {

void MainWindow::openAnalysis()
{
    // The window comes from the getter the program windows hand over, which builds it the first
    // time it is asked for.
    AnalysisWindow &analysis = m_analysisWindow();
    // Centred only while hidden, so an analysis window that is already open keeps its place on
    // screen.
    if (!analysis.isVisible())
        WindowScaling::centreOnScreen(&analysis);
    analysis.show();
    analysis.raise();
    analysis.activateWindow();
    analysis.prepare();
}

void MainWindow::enableExport(bool enabled)
{
    // The analysis window calls this through its export switch. The command gate then decides
    // whether the Export button can be used.
    m_commands->setAvailable(ui.exportButton, enabled);
}

void MainWindow::printReport()
{
    // A report needs a chosen record with at least one measurement. Otherwise the user is told and
    // nothing is printed.
    if (m_client.recordPath().isEmpty() || m_client.resultsRecord().measurementCount() == 0) {
        m_context.dialogs().information(catalogueText(Msg::NoMeasurementOpen));
        return;
    }
    // Printed with the client's display limit and the window language, through the printer the
    // program windows handed over.
    const Outcome made = ReportCommand::run(m_context, m_client, m_client.displayLimit(), m_look.language, *m_printer);
    if (!made.ok())
        report(made.error());
}

void MainWindow::ProgressClick()
{
    // Same guard as printing: without a measurement the progress window is not opened.
    if (m_client.recordPath().isEmpty() || m_client.resultsRecord().measurementCount() == 0) {
        m_context.dialogs().information(catalogueText(Msg::NoMeasurementOpen));
        return;
    }
    m_progressWindow().open();
}

} // namespace orvex
