// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Waits.h"

#include <functional>

namespace orvex {

// Real waits: run a local event loop for the period, so timers, painting and input go on.
class EventLoopWaits final : public Waits
{
public:
    // slowPc tells whether the short wait is the long one; restore brings a minimised window back.
    EventLoopWaits(std::function<bool()> slowPc, std::function<void()> restore = {});

    void shortWait() override;
    void listWait() override;
    void tickWait(int ticks) override;

    static void pumpFor(int milliseconds);

private:
    std::function<bool()> m_slowPc;
    std::function<void()> m_restore;
};

} // namespace orvex
