// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

namespace orvex {

// The picture that opens the language dialog: the word "language" in the five languages.
QPixmap languageArt(const QSize &size);

} // namespace orvex
