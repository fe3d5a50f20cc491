// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// The three waits that let file operations settle while pending window events are processed.
// Short wait: 20 ms (200 ms on a slow PC); list wait: 50 ms; tick wait: n ticks of 100 ms.
class Waits
{
public:
    virtual ~Waits() = default;
    virtual void shortWait() = 0;
    virtual void listWait() = 0;
    virtual void tickWait(int ticks) = 0;
};

} // namespace orvex
