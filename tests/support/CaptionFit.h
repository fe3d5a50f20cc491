// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace orvex::test {

// Every caption of a shown window that its control cannot hold whole at the control's font: labels,
// command buttons, check boxes and radio items, group titles, read-only fields used as captions,
// table and list headers, and the lines of lists. A line names the control, its text and the room it needed and had.
QStringList cutCaptions(const QWidget &window);

} // namespace orvex::test
