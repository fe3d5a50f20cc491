// The main window's command for the analysis window.
#include "MainWindow.h"

#include "ui/analysis/AnalysisWindow.h"
#include "ui/widgets/GlassButton.h"
#include "ui/windows/WindowScaling.h"

namespace orvex {

void MainWindow::GrafEditClick()
{
    if (!m_analysisWindow->isVisible())
        WindowScaling::centreOnScreen(m_analysisWindow);
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
    m_analysisWindow->StartClick();
}

void MainWindow::enableExport(bool enabled)
{
    ui.ExportTl->setEnabled(enabled);
}

} // namespace orvex
