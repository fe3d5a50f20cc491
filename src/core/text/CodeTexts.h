// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// What the screen shows for the step names and fixed diagnostics of a load and a scan, which are
// short codes ("Dt Read All", "Error Read 1"). The codes stay in the trace and in brackets after a
// diagnostic, for support.
namespace CodeTexts {

// The phrase of the step label for a step code; the code itself when it has none.
QString step(const QString &code, int language);
// What happened and what to do, in the language, with the code in brackets. A trace line, which
// has no sentence, is shown as it is.
QString notice(const QString &code, int language);

} // namespace CodeTexts

} // namespace orvex
