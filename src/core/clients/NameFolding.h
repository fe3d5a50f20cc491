// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace orvex {

// Names that become file names are made only of characters the code page holds, so that the file
// on disk, the record's line 11 and the hand-over files name the same file. A letter the code page
// lacks is folded to its plain letter (ñ -> n, ї -> i); nullopt when a character has none.
std::optional<QString> foldToCodePage(const QString &text);

} // namespace orvex
