// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"

namespace orvex {

class AppContext;
class CurrentClient;
class ReportPrinter;

// "Report": the current client's shown measurement as a PDF beside its protocols, then, when the
// user wants it, on a printer. The main window and the analysis window both offer it.
namespace ReportCommand {

// Writes the report, tells where it went and asks whether to print it too; failures are returned
// for the window to report.
Outcome run(AppContext &context, const CurrentClient &client, int limit, int language, ReportPrinter &printer);

} // namespace ReportCommand

} // namespace orvex
