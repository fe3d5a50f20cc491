#pragma once

#include "core/platform/Waits.h"

#include <QCoreApplication>

namespace orvex::test {

// Waits that only process pending events, so tests never sleep; counts what was asked for.
class InstantWaits final : public Waits
{
public:
    void shortWait() override { ++shortWaits; QCoreApplication::processEvents(); }
    void listWait() override { ++listWaits; QCoreApplication::processEvents(); }
    void tickWait(int ticks) override { ticks_ += ticks; QCoreApplication::processEvents(); }

    int shortWaits = 0;
    int listWaits = 0;
    int ticks_ = 0;
};

} // namespace orvex::test
