// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProcedureServices.h"
#include "core/files/FileStore.h"
#include "core/files/Settings.h"
#include "core/platform/BusyState.h"
#include "core/platform/Clock.h"
#include "core/platform/Dialogs.h"
#include "core/platform/RandomSource.h"
#include "core/platform/Waits.h"

namespace orvex {

// The services every window works with: the file layer and settings on one drive root, the clock,
// the random generator, the waits, the modal dialogs and whether a waiting command is under way.
// Tests build one with scripted parts. The procedures get the part of it that they use.
class AppContext
{
public:
    AppContext(const DriveMap &drives, Clock &clock, RandomSource &random, Waits &waits, Dialogs &dialogs)
        : m_files(drives)
        , m_settings(m_files)
        , m_clock(clock)
        , m_random(random)
        , m_waits(waits)
        , m_dialogs(dialogs)
    {
    }

    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    const FileStore &files() const { return m_files; }
    FileStore &files() { return m_files; }
    const Settings &settings() const { return m_settings; }
    Settings &settings() { return m_settings; }
    Clock &clock() const { return m_clock; }
    RandomSource &random() const { return m_random; }
    Waits &waits() const { return m_waits; }
    Dialogs &dialogs() const { return m_dialogs; }
    BusyState &busy() { return m_busy; }
    ProcedureServices services() { return {m_files, m_settings, m_waits, m_clock, m_random}; }

private:
    FileStore m_files;
    Settings m_settings;
    Clock &m_clock;
    RandomSource &m_random;
    Waits &m_waits;
    Dialogs &m_dialogs;
    BusyState m_busy;
};

} // namespace orvex
