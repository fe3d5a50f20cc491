// The main window's command for the analysis window.
#include "TForm1.h"

#include "ui/analysis/TForm27.h"
#include "ui/foundation/WindowScaling.h"

namespace orvex {

void TForm1::GrafEditClick()
{
    WindowScaling::centreOnScreen(m_analysisWindow);
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
}

} // namespace orvex
