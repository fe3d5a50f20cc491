// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

class Clock;
class FileStore;
class RandomSource;
class Settings;
class Waits;

// What every procedure that changes files works with: the file layer, the settings on it, the
// waits, the clock and the random generator. The program takes them from its AppContext; tests
// and tools put them together from scripted parts.
struct ProcedureServices
{
    FileStore &files;
    Settings &settings;
    Waits &waits;
    const Clock &clock;
    RandomSource &random;
};

} // namespace orvex
