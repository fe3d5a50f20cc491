// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

namespace orvex {

// Items of an appearance colour choice: 0 keeps the built-in colour, 1 to 15 are colours.
inline constexpr int ColourItems = 16;

// The strip under a colour choice: a cross for item 0, then the colours of items 1 to 15, each in
// the column of its item.
QPixmap colourStrip(const QSize &size);

} // namespace orvex
