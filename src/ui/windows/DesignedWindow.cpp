// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignedWindow.h"

#include "ErrorText.h"
#include "Look.h"
#include "core/files/SettingFiles.h"
#include "core/procedures/AppContext.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/WindowScaling.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QIcon>
#include <QKeyEvent>

namespace orvex {

namespace {

// The window is scaled by the ratio 75/96.
constexpr int SmallScale = 75;
constexpr int DesignScale = 96;

bool usable(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

// The controls one entry of a keyboard order puts in the Tab chain: the control, or a container's
// own focusable controls in their order (a radio group's items, which decide among themselves which
// one is the Tab stop).
QList<QWidget *> chainedControls(QWidget *control)
{
    // A control that takes focus is its own entry; otherwise the entry is all its focusable
    // descendants, in findChildren order.
    if (control->focusPolicy() != Qt::NoFocus)
        return {control};
    QList<QWidget *> controls;
    for (QWidget *child : control->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            controls << child;
    }
    return controls;
}

// Presses the first visible, enabled button, so later buttons serve as fallbacks; with none
// usable, nothing happens.
void press(const QList<QAbstractButton *> &commands)
{
    for (QAbstractButton *command : commands) {
        if (usable(command)) {
            command->animateClick();
            return;
        }
    }
}

} // namespace

DesignedWindow::DesignedWindow(const Design &design, AppContext &context, Look &look, CurrentClient &client,
                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_look(look)
    , m_client(client)
    , m_catalogueWindow(design.catalogueWindow)
{
    setObjectName(QLatin1String(design.formName));
    setFont(designFont(8));
    setAutoFillBackground(true);
    resize(design.size);
}

QString DesignedWindow::catalogueText(int index) const
{
    return Catalogue::instance().text(index, m_look.language, m_catalogueWindow);
}

void DesignedWindow::report(const Error &error) const
{
    m_context.dialogs().information(errorText(error, m_look.language));
}

void DesignedWindow::setWindowColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    // Captions stay readable on the dark colours.
    pal.setColor(QPalette::WindowText, color.lightness() < 100 ? Qt::white : Qt::black);
    setPalette(pal);
}

void DesignedWindow::applyVariantLook(const VariantColors &colors, const QString &variantIcon)
{
    Settings &settings = m_context.settings();
    const bool variant = settings.flag(Setting::Variant);
    const bool dark = settings.flag(Setting::DarkColor);
    // For example, variant on and dark off picks colors.variant.
    setWindowColor(variant ? (dark ? colors.variantDark : colors.variant) : (dark ? colors.dark : colors.normal));
    if (variant && m_context.files().exists(variantIcon))
        setWindowIcon(QIcon(m_context.files().nativePath(variantIcon)));
}

bool DesignedWindow::applySmallerWindows()
{
    // With the setting off, the window keeps its design size and the call returns false.
    if (!m_context.settings().flag(Setting::SmallerWindows))
        return false;
    WindowScaling::scaleBy(this, SmallScale, DesignScale);
    WindowScaling::centreOnScreen(this);
    return true;
}

void DesignedWindow::nameControls(std::initializer_list<std::pair<QWidget *, int>> names)
{
    // The accessible name is the catalogue text in the current language, read when this is called.
    for (const auto &[control, index] : names)
        control->setAccessibleName(catalogueText(index));
}

void DesignedWindow::setKeyboardOrder(const QList<QWidget *> &order, QWidget *first)
{
    QList<QWidget *> chain;
    for (QWidget *control : order)
        chain += chainedControls(control);
    // Consecutive entries are linked: an edit, a radio group of three items and a button give five
    // controls and four links.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    // The expanded chain is kept so that showEvent can look for the first usable control.
    m_keyboardOrder = chain;
    m_firstFocus = first;
}

void DesignedWindow::setKeyCommands(const QList<QAbstractButton *> &enter, const QList<QAbstractButton *> &escape)
{
    m_enterCommands = enter;
    m_escapeCommands = escape;
}

void DesignedWindow::setEnterCommand(QWidget *control, QAbstractButton *command)
{
    // A second call for the same control replaces its command.
    m_enterIn.insert(control, command);
}

void DesignedWindow::returnFocus(QWidget *previous, QWidget *instead)
{
    // The first usable target of the two gets the focus; null ones are skipped, and if neither
    // qualifies, the focus stays where it is.
    for (QWidget *target : {previous, instead}) {
        if (target && usable(target)) {
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void DesignedWindow::hidePart(QWidget *part, QWidget *focusNext)
{
    QWidget *focus = focusWidget();
    // The focus moves before the hide, only when it is on the part or inside it, so it lands on
    // focusNext rather than where hiding would send it.
    if (focus && (focus == part || part->isAncestorOf(focus)))
        focusNext->setFocus(Qt::OtherFocusReason);
    part->hide();
}

void DesignedWindow::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is ignored, so keypad Enter counts as a plain key.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QWidget *focus = focusWidget();
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A control's own command comes first; if that button is not usable, the key is still
        // taken and nothing is pressed.
        if (QAbstractButton *own = m_enterIn.value(focus)) {
            press({own});
            return;
        }
        // A list's Enter opens its chosen item.
        if (!qobject_cast<QAbstractItemView *>(focus))
            press(m_enterCommands);
        // Enter is consumed in every case, even when no window command was pressed.
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        press(m_escapeCommands);
        return;
    }
    // Keys with modifiers, and every other key, go to the base handling.
    QWidget::keyPressEvent(event);
}

// Every opening starts at the window's first control, so the keyboard can begin at once.
void DesignedWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show from the window system, such as restoring a minimised window, leaves the focus where
    // it was.
    if (event->spontaneous())
        return;
    QList<QWidget *> candidates = m_keyboardOrder;
    // The chosen first control is tried ahead of the keyboard order.
    if (m_firstFocus)
        candidates.prepend(m_firstFocus);
    for (QWidget *control : std::as_const(candidates)) {
        // Controls that do not take Tab focus, like read-only fields with click focus, are passed
        // over.
        if (usable(control) && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace orvex
