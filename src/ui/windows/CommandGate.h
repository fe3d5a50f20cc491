// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace orvex {

class BusyState;

// The commands of a window that must not start while the program is busy. Each keeps the state
// the window gives it (available or not); it is enabled while it is available and the program is
// idle. A focus that the disabling pushed away returns when the program is idle again.
class CommandGate : public QObject
{
    Q_OBJECT

public:
    CommandGate(BusyState &busy, const QList<QWidget *> &commands, QObject *parent);

    void setAvailable(QWidget *command, bool available);
    void setAvailable(const QList<QWidget *> &commands, bool available);
    // The window's own state of the command, whether or not the program is busy.
    bool isAvailable(QWidget *command) const;

private:
    void follow(bool busy);
    void apply(QWidget *command);

    BusyState &m_busy;
    QHash<QWidget *, bool> m_available;
    QPointer<QWidget> m_focusBeforeBusy;
};

} // namespace orvex
