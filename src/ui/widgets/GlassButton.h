// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace orvex {

// Command button with a glossy glass body. The glow colour lights it from below while the mouse is
// over it, while it has the focus and, strongest, while it is pressed; a focus reached by the
// keyboard also draws a dashed ring. The large variant draws its caption bigger and bold for the
// main commands.
class GlassButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit GlassButton(QWidget *parent = nullptr);

    QColor glowColor() const { return m_glow; }
    void setGlowColor(const QColor &color);

    bool isLarge() const { return m_large; }
    void setLarge(bool large);

    QSize sizeHint() const override;

    // The font and the area the caption is drawn in (unpressed): a caption too long for the button
    // is drawn smaller rather than cut.
    QFont captionFont() const;
    QRect captionRect() const;

    // What the look depends on besides size, colour and caption.
    struct LookState
    {
        bool enabled;
        bool down;
        bool lit;       // the glow: hovered, focused or pressed
        bool focusRing; // focus reached by the keyboard
    };
    LookState lookState() const;
    // Draws the button in the given state, uncached, onto a painter at the button's origin.
    void drawLook(QPainter &painter, const LookState &state) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter presses a focused command as Space does, so the windows work from the keyboard.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont designedCaptionFont() const;

    QColor m_glow{99, 204, 254};
    bool m_large = false;
};

} // namespace orvex
