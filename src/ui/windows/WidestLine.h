// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace orvex {

// The line of a list that the font draws widest, as QFontMetrics measures it; of equally wide lines
// the first. A rule of underscores is left out: it may run on unseen. Only lines of other than plain
// characters are laid out one by one, so that a list of thousands of figures costs little.
QString widestLine(const QFont &font, const QStringList &lines);

} // namespace orvex
