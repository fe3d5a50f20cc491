// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Error.h"
#include "core/text/Catalogue.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSize>
#include <QWidget>

class QAbstractButton;

namespace orvex {

class AppContext;
class CurrentClient;
struct Look;

// The window colour for each combination of the variant and dark markers.
struct VariantColors
{
    QColor normal;
    QColor dark;
    QColor variant;
    QColor variantDark;
};

// What every designed window shares: its form name and design size, the services, the start-up
// look and the current client, the catalogue as this window reads it, and the window look.
class DesignedWindow : public QWidget
{
    Q_OBJECT

public:
    // Catalogue text of the index in the current language, as this window reads it.
    QString catalogueText(int index) const;
    // Shows a core failure in the current language, naming its file.
    void report(const Error &error) const;

protected:
    struct Design
    {
        const char *formName;            // object name: the original form name
        QSize size;                      // client size at 96 pixels per inch
        CatalogueWindow catalogueWindow; // which variants of the catalogue the window reads
    };

    DesignedWindow(const Design &design, AppContext &context, Look &look, CurrentClient &client,
                   QWidget *parent = nullptr);

    void setWindowColor(const QColor &color);
    // The colour by the variant and dark markers; the variant's icon when it is installed.
    void applyVariantLook(const VariantColors &colors, const QString &variantIcon);
    // "Smaller windows": the window as for 75 instead of 96 pixels per inch. True when applied.
    bool applySmallerWindows();

    // Names controls for screen readers: each by its catalogue index.
    void nameControls(std::initializer_list<std::pair<QWidget *, int>> names);

    // Keyboard. Tab follows `order`; a control that takes no focus itself (a radio group) stands for
    // its own controls. The window opens with the focus on `first`, or on the first usable control.
    void setKeyboardOrder(const QList<QWidget *> &order, QWidget *first = nullptr);
    // Enter presses the first visible, enabled command of `enter` and Escape that of `escape`,
    // unless the focused control uses the key itself.
    void setKeyCommands(const QList<QAbstractButton *> &enter, const QList<QAbstractButton *> &escape);
    // Enter in `control` presses `command` (a list's own default).
    void setEnterCommand(QWidget *control, QAbstractButton *command);
    // After a step that disabled commands: the focus goes back to `previous`, or to `instead` when
    // `previous` stays disabled, rather than staying where the disabling pushed it.
    void returnFocus(QWidget *previous, QWidget *instead = nullptr);
    // Hides a part of the window; a focus within it moves to `focusNext` instead of getting lost.
    void hidePart(QWidget *part, QWidget *focusNext);

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    AppContext &m_context;
    Look &m_look;
    CurrentClient &m_client;

private:
    CatalogueWindow m_catalogueWindow;
    QList<QWidget *> m_keyboardOrder;
    QWidget *m_firstFocus = nullptr;
    QList<QAbstractButton *> m_enterCommands;
    QList<QAbstractButton *> m_escapeCommands;
    QHash<QWidget *, QAbstractButton *> m_enterIn;
};

} // namespace orvex
