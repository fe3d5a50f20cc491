// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandGate.h"

#include "core/platform/BusyState.h"

#include <QApplication>
#include <QWidget>

namespace orvex {

CommandGate::CommandGate(BusyState &busy, const QList<QWidget *> &commands, QObject *parent)
    : QObject(parent)
    , m_busy(busy)
{
    // Each command starts out available exactly when it is enabled at construction.
    for (QWidget *command : commands)
        m_available.insert(command, command->isEnabled());
    connect(&busy, &BusyState::busyChanged, this, &CommandGate::follow);
    // A gate made while the program is busy disables its commands at once.
    follow(busy.isBusy());
}

void CommandGate::setAvailable(QWidget *command, bool available)
{
    // Only commands passed to the constructor may be given a state.
    Q_ASSERT(m_available.contains(command));
    m_available[command] = available;
    apply(command);
}

void CommandGate::setAvailable(const QList<QWidget *> &commands, bool available)
{
    for (QWidget *command : commands)
        setAvailable(command, available);
}

bool CommandGate::isAvailable(QWidget *command) const
{
    // An unknown widget reads as not available.
    return m_available.value(command);
}

void CommandGate::apply(QWidget *command)
{
    command->setEnabled(m_available.value(command) && !m_busy.isBusy());
}

void CommandGate::follow(bool busy)
{
    QWidget *focused = QApplication::focusWidget();
    // The focus is remembered only when it is on a gated command, the only widgets this disabling
    // can push it from.
    if (busy)
        m_focusBeforeBusy = m_available.contains(focused) ? focused : nullptr;
    for (auto it = m_available.cbegin(); it != m_available.cend(); ++it)
        apply(it.key());
    // The focus returns only if the remembered widget still exists (the QPointer clears on
    // deletion) and is enabled and visible once idle.
    if (!busy && m_focusBeforeBusy && m_focusBeforeBusy->isEnabled() && m_focusBeforeBusy->isVisible())
        m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
}

} // namespace orvex
