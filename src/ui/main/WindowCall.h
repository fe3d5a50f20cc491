// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>

class QWidget;

namespace orvex {

// A second start on a data location that a window holds brings that window forward instead of
// opening another: the window listens on a local socket named from the location.
class WindowCall
{
public:
    // Listens for later starts on the location; each brings the window forward.
    WindowCall(const QString &driveRoot, QWidget &window);

    // Asks the window open on the location to come forward; false when none answers.
    static bool callOpenWindow(const QString &driveRoot);

    static QString socketName(const QString &driveRoot);

private:
    QLocalServer m_server;
};

} // namespace orvex
