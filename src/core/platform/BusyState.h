// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace orvex {

// Whether a command is under way that waits with pending events processed: a scan, an export, a
// client load or the analysis window's loading. Input reaches the windows during those waits, so
// while it is busy the windows keep every command disabled that would start another such command or
// save a list of the state before. Stretches nest: the program is busy until the outermost ends.
class BusyState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isBusy() const { return m_depth > 0; }

    // Busy for its lifetime, whichever way the command returns.
    class Scope
    {
    public:
        explicit Scope(BusyState &state);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        BusyState &m_state;
    };

signals:
    void busyChanged(bool busy);

private:
    int m_depth = 0;
};

} // namespace orvex
