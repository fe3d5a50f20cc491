// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orvex::WindowScaling {

// Scales a designed window as the desktop does for another pixel density: the client size, every
// designed child (position, size) and every font by multiplier/divisor, 75/96 for "smaller
// windows"; fonts stay at least 7 point. Controls that arrange their own children (lists, groups
// with a layout) are scaled whole.
void scaleBy(QWidget *window, int multiplier, int divisor);

// Moves a window to the middle of the available area of its screen.
void centreOnScreen(QWidget *window);

} // namespace orvex::WindowScaling
