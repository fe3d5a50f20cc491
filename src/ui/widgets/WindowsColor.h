// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace orvex {

// A colour as the settings keep it (red in the lowest byte, then green and blue) as a QColor.
inline QColor fromWindowsColor(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace orvex
