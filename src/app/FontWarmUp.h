// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace orvex {

// Reads the system's font configuration, and finds the family the design font is shown in, on a
// second thread while the program connects to the display and reads its settings. The first text
// a window lays out needs both, and they are among the largest costs of the start-up. Nothing may
// use fonts before finish().
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration is read.
    void finish();

private:
    std::thread m_reader;
};

} // namespace orvex
