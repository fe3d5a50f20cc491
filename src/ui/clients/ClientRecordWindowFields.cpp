// The record window's field behaviour: checks on leaving a field, the Enter chain and when Save
// becomes usable.
#include "ClientRecordWindow.h"

#include "core/clients/FieldChecks.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/CommandGate.h"
#include "ui/widgets/GlassButton.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace orvex {

void ClientRecordWindow::connectFields()
{
    const QList<QLineEdit *> chain = ui.enterChain();
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QWidget *next = i + 1 < chain.size() ? static_cast<QWidget *>(chain.at(i + 1)) : ui.Save;
        connect(chain.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(Qt::TabFocusReason); });
    }
    // Only a change of the identity asks for a save; the other fields are saved along with it.
    for (QLineEdit *field : ui.identityFields())
        connect(field, &QLineEdit::textChanged, ui.Save, [this] { m_commands->setAvailable(ui.Save, true); });

    // Tab goes the Enter chain with the animal switch beside the names, then the commands; Escape
    // closes without saving.
    QList<QWidget *> order;
    for (QLineEdit *field : chain) {
        order << field;
        if (field == ui.JmenoFix)
            order << ui.Zvire;
    }
    order << ui.Save << ui.Novy << ui.Edit << ui.Konec;
    setKeyboardOrder(order);
    setKeyCommands({}, {ui.Konec});

    connect(ui.Save, &GlassButton::clicked, this, &ClientRecordWindow::SaveClick);
    connect(ui.Novy, &GlassButton::clicked, this, &ClientRecordWindow::NovyClick);
    connect(ui.Edit, &GlassButton::clicked, this, &ClientRecordWindow::EeditClick);
    connect(ui.Konec, &GlassButton::clicked, this, &ClientRecordWindow::KonecClick);
    connect(ui.Zvire, &GlassButton::clicked, this, &ClientRecordWindow::ZvireClick);
    connect(ui.BtDelete, &GlassButton::clicked, this, &ClientRecordWindow::BtDeleteClick);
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
    const CheckedField kind = field == ui.Datum_naroz_den ? CheckedField::Day
        : field == ui.Datum_naroz_mesic                    ? CheckedField::Month
        : field == ui.Datum_naroz_rok                      ? CheckedField::Year
        : field == ui.Telefon                              ? CheckedField::Phone
                                                           : CheckedField::Email;
    const FieldVerdict verdict = checkField(kind, field->text());
    if (!verdict.accepted) {
        m_checking = true; // the message box takes the focus for a while
        m_context.dialogs().information(FATisk(verdict.message));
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
