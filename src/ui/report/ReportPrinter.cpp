// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace orvex {

// The printer is high-resolution A4, and the dialog is parented to the active window. The render
// callback runs only after the dialog is accepted; cancelling draws nothing and returns false.
bool SystemReportPrinter::print(const Render &render)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    render(printer);
    return true;
}

} // namespace orvex
