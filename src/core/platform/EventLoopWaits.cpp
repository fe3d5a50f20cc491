// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventLoopWaits.h"

#include <QEventLoop>
#include <QTimer>

namespace orvex {

EventLoopWaits::EventLoopWaits(std::function<bool()> slowPc, std::function<void()> restore)
    : m_slowPc(std::move(slowPc))
    , m_restore(std::move(restore))
{
}

void EventLoopWaits::pumpFor(int milliseconds)
{
    // The local loop handles pending events, user input included, until the timer quits it.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void EventLoopWaits::shortWait()
{
    // An unset m_slowPc means the 20 ms wait.
    pumpFor(m_slowPc && m_slowPc() ? 200 : 20);
    if (m_restore)
        m_restore();
}

void EventLoopWaits::listWait()
{
    pumpFor(50);
    if (m_restore)
        m_restore();
}

void EventLoopWaits::tickWait(int ticks)
{
    // Each tick is 100 ms, so 3 ticks wait 300 ms. With zero or fewer ticks there is no wait, but
    // m_restore still runs.
    if (ticks > 0)
        pumpFor(ticks * 100);
    if (m_restore)
        m_restore();
}

} // namespace orvex
