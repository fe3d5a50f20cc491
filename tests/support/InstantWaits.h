// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Waits.h"

#include <QCoreApplication>

#include <functional>
#include <utility>

namespace orvex::test {

// Waits that only process pending events, so tests never sleep; counts what was asked for. A test
// acts during a wait, as a user would, with duringNextWait.
class InstantWaits final : public Waits
{
public:
    void shortWait() override { ++shortWaits; pass(); }
    void listWait() override { ++listWaits; pass(); }
    void tickWait(int ticks) override { ticks_ += ticks; pass(); }

    // The next wait of any kind runs `action` once, then processes events as usual.
    void duringNextWait(std::function<void()> action) { m_action = std::move(action); }
    // Every wait runs `watch` first: a test observes what another program would see meanwhile.
    void duringEveryWait(std::function<void()> watch) { m_watch = std::move(watch); }

    int shortWaits = 0;
    int listWaits = 0;
    int ticks_ = 0;

private:
    void pass()
    {
        if (m_watch)
            m_watch();
        if (auto action = std::exchange(m_action, nullptr))
            action();
        QCoreApplication::processEvents();
    }

    std::function<void()> m_action;
    std::function<void()> m_watch;
};

} // namespace orvex::test
