// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <random>

namespace orvex {

// Uniform pseudo-random integers, seeded from the clock at the start of each scan.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(quint64 value) = 0;
    // Uniform integer in [0, n); 0 when n is 0.
    virtual quint64 below(quint64 n) = 0;
};

class MersenneRandom final : public RandomSource
{
public:
    void seed(quint64 value) override { m_engine.seed(value); }
    quint64 below(quint64 n) override
    {
        if (n == 0)
            return 0;
        return std::uniform_int_distribution<quint64>(0, n - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine{5489u};
};

} // namespace orvex
