// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyState.h"

namespace orvex {

BusyState::Scope::Scope(BusyState &state)
    : m_state(state)
{
    // Only the step from depth 0 to 1 signals, so nested scopes emit true once.
    if (m_state.m_depth++ == 0)
        emit m_state.busyChanged(true);
}

BusyState::Scope::~Scope()
{
    // False is emitted only when the outermost scope ends.
    if (--m_state.m_depth == 0)
        emit m_state.busyChanged(false);
}

} // namespace orvex
