// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontWarmUp.h"
#include "ui/windows/DesignFont.h"

#include <fontconfig/fontconfig.h>

namespace orvex {

// The font database's own initialisation calls FcInit() again, which then returns at once.
FontWarmUp::FontWarmUp()
    : m_reader([] {
        FcInit();
        (void)designFamilies();
    })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::finish()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace orvex
