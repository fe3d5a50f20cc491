// The main window's command for the analysis window.
#include "MainWindow.h"

#include "ui/analysis/AnalysisWindow.h"
#include "ui/windows/WindowScaling.h"

namespace orvex {

void MainWindow::GrafEditClick()
{
    WindowScaling::centreOnScreen(m_analysisWindow);
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
}

} // namespace orvex
