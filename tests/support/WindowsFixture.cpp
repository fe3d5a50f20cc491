// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsFixture.h"

namespace orvex::test {

WindowsFixture::WindowsFixture() = default;

WindowsFixture::~WindowsFixture() = default;

void WindowsFixture::start()
{
    m_windows = std::make_unique<ProgramWindows>(env.context(), look, client);
    main().setTerminateHook([this] { ++terminations; });
}

void WindowsFixture::restart()
{
    m_windows.reset();
    start();
}

} // namespace orvex::test
