// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace orvex {

// The font made smaller in steps until `fits` accepts it, down to a floor that stays readable; the
// font as it is when it fits already.
QFont shrunkToFit(QFont font, const std::function<bool(const QFont &)> &fits);

// A text a display field or a designed label cannot hold at its font size is drawn smaller, so that
// a long caption (another language, a wider substitute font, the largest font size) is not cut off.
// A shorter text later gets the control's own size back. The field shows the text's beginning; a
// word-wrapping label shrinks until its lines fit its height.
void fitToField(QLineEdit *field);
void fitToField(QLabel *label);
// A list of designed width is drawn smaller until its widest line fits beside the scroll bar.
void fitToField(QListWidget *list);

} // namespace orvex
