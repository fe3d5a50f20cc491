// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// What a procedure tells the window that runs it while it works. Each procedure's own observer adds
// the moments only it has.
class ProcedureObserver
{
public:
    virtual ~ProcedureObserver() = default;
    // The name of the step now running, for the step label.
    virtual void step(const QString &name) = 0;
    // A fixed diagnostic ("Error Read 1") to show at once, before the procedure goes on.
    virtual void notice(const QString &text) = 0;
    // A step of the trace mode ("E1 Save Name SoubEx"): shown until the user closes it.
    virtual void trace(const QString &text) = 0;
};

} // namespace orvex
