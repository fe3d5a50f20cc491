// SPDX-License-Identifier: GPL-3.0-or-later
// The record window's field behaviour: checks on leaving a field, the Enter chain and when Save
// becomes usable.
#include "ClientRecordWindow.h"

#include "core/clients/FieldChecks.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/GlassButton.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace orvex {

void ClientRecordWindow::connectFields()
{
    const QList<QLineEdit *> chain = ui.enterChain();
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget *next = i + 1 < chain.size() ? static_cast<QWidget *>(chain.at(i + 1)) : ui.saveButton;
        connect(chain.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(Qt::TabFocusReason); });
    }
    // Only a change of the identity asks for a save; the other fields are saved along with it.
    for (QLineEdit *field : ui.identityFields())
        connect(field, &QLineEdit::textChanged, ui.saveButton,
                [this] { m_commands->setAvailable(ui.saveButton, true); });

    // Tab goes the Enter chain with the animal switch beside the names, then the commands; Escape
    // closes without saving.
    QList<QWidget *> order;
    for (QLineEdit *field : chain) {
        order << field;
        if (field == ui.letterEdit)
            order << ui.animalButton;
    }
    order << ui.saveButton << ui.newButton << ui.chooseFileButton << ui.closeButton;
    setKeyboardOrder(order);
    setKeyCommands({}, {ui.closeButton});

    connect(ui.saveButton, &GlassButton::clicked, this, &ClientRecordWindow::save);
    connect(ui.newButton, &GlassButton::clicked, this, &ClientRecordWindow::newClient);
    connect(ui.chooseFileButton, &GlassButton::clicked, this, &ClientRecordWindow::chooseAndLoadRecord);
    connect(ui.closeButton, &GlassButton::clicked, this, &ClientRecordWindow::closeWithoutSaving);
    connect(ui.animalButton, &GlassButton::clicked, this, &ClientRecordWindow::toggleAnimalMode);
    connect(ui.deleteButton, &GlassButton::clicked, this, &ClientRecordWindow::deleteClient);
}

bool ClientRecordWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving means moving to another control of this window, not switching windows or a popup.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkLeftField(qobject_cast<QLineEdit *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void ClientRecordWindow::checkLeftField(QLineEdit *field)
{
    if (!field || m_checking)
        return;
    const CheckedField kind = field == ui.birthDayEdit ? CheckedField::Day
        : field == ui.birthMonthEdit                    ? CheckedField::Month
        : field == ui.birthYearEdit                      ? CheckedField::Year
        : field == ui.phoneEdit                              ? CheckedField::Phone
                                                           : CheckedField::Email;
    const FieldVerdict verdict = checkField(kind, field->text());
    if (!verdict.accepted) {
        m_checking = true; // the message box takes the focus for a while
        m_context.dialogs().information(catalogueText(verdict.message));
        m_checking = false;
    }
    if (field->text() != verdict.text)
        field->setText(verdict.text);
    if (!verdict.accepted) {
        // Back into the field once the focus change in progress is complete. The field the focus
        // passed through was not really left: it is not checked.
        QMetaObject::invokeMethod(
            field,
            [this, field] {
                m_checking = true;
                field->setFocus(Qt::OtherFocusReason);
                m_checking = false;
            },
            Qt::QueuedConnection);
    }
}

} // namespace orvex
