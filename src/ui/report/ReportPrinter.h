// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPagedPaintDevice;

namespace orvex {

// Sends a document to a printer the user chooses; tests script it.
class ReportPrinter
{
public:
    using Render = std::function<void(QPagedPaintDevice &device)>;
    virtual ~ReportPrinter() = default;
    // Shows the system's print dialog and prints; false when the user cancelled.
    virtual bool print(const Render &render) = 0;
};

// The system's print dialog.
class SystemReportPrinter final : public ReportPrinter
{
public:
    bool print(const Render &render) override;
};

} // namespace orvex
