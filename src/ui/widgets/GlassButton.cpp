// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlassButton.h"

#include "ui/windows/FitText.h"

#include <QKeyEvent>

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace orvex {

namespace {

const QColor BodyColor(38, 58, 79);
const QColor DisabledBodyColor(158, 162, 168);
constexpr qreal FocusRingInset = 3.0;
constexpr int CaptionInset = 4; // blank beside the caption, inside the rim

} // namespace

GlassButton::GlassButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover); // repaint when the mouse enters and leaves
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void GlassButton::setGlowColor(const QColor &color)
{
    m_glow = color;
    update();
}

void GlassButton::setLarge(bool large)
{
    m_large = large;
    updateGeometry();
    update();
}

QFont GlassButton::designedCaptionFont() const
{
    QFont f = font();
    if (m_large) {
        f.setPointSizeF(f.pointSizeF() * 1.4);
        f.setBold(true);
    }
    return f;
}

QFont GlassButton::captionFont() const
{
    const QString caption = text().trimmed();
    const int room = captionRect().width();
    return shrunkToFit(designedCaptionFont(),
                       [&](const QFont &font) { return QFontMetrics(font).horizontalAdvance(caption) <= room; });
}

QRect GlassButton::captionRect() const
{
    return rect().adjusted(CaptionInset, 0, -CaptionInset, 0);
}

QSize GlassButton::sizeHint() const
{
    const QFontMetrics metrics(designedCaptionFont());
    return {metrics.horizontalAdvance(text().trimmed()) + 24, metrics.height() + (m_large ? 24 : 12)};
}

GlassButton::LookState GlassButton::lookState() const
{
    const bool enabled = isEnabled();
    const bool down = enabled && isDown();
    return {enabled, down, enabled && (down || underMouse() || hasFocus()),
            hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)};
}

// The busy state turns the commands off and on again during every wait, so each look is drawn
// once and then copied: a repaint is a blit.
void GlassButton::paintEvent(QPaintEvent *)
{
    const LookState state = lookState();
    const qreal ratio = devicePixelRatioF();
    // One pass of arg(): a caption holding "%1" is not substituted again.
    const QString key = QStringLiteral("orvex-glass:%1x%2@%3:%4:%5:%6:%7")
                            .arg(QString::number(width()), QString::number(height()), QString::number(ratio),
                                 QString::number(int(state.enabled) | int(state.down) << 1 | int(state.lit) << 2
                                                 | int(state.focusRing) << 3 | int(layoutDirection()) << 4),
                                 QString::number(m_glow.rgba()), designedCaptionFont().key(), text());
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        painter.setLayoutDirection(layoutDirection());
        drawLook(painter, state);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}

void GlassButton::drawLook(QPainter &p, const LookState &state) const
{
    p.setRenderHint(QPainter::Antialiasing);

    const bool enabled = state.enabled;
    const bool down = state.down;
    const bool lit = state.lit;
    const QColor body = enabled ? BodyColor : DisabledBodyColor;

    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin<qreal>(6.0, outer.height() / 4.0);
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);

    // Body: lighter above the middle, darker below, as light falls on curved glass.
    QLinearGradient bodyGradient(outer.topLeft(), outer.bottomLeft());
    bodyGradient.setColorAt(0.0, body.lighter(down ? 115 : 160));
    bodyGradient.setColorAt(0.49, body.lighter(down ? 100 : 118));
    bodyGradient.setColorAt(0.51, body.darker(down ? 135 : 115));
    bodyGradient.setColorAt(1.0, body.darker(down ? 120 : 105));
    p.fillPath(shape, bodyGradient);

    p.save();
    p.setClipPath(shape);
    if (lit) {
        // The glow rises from the lower edge; pressing makes it brighter and wider.
        QColor core = m_glow;
        core.setAlpha(down ? 240 : 190);
        QColor edge = m_glow;
        edge.setAlpha(0);
        const QPointF centre(outer.center().x(), outer.bottom());
        QRadialGradient glow(centre, outer.width() * (down ? 0.75 : 0.6));
        glow.setColorAt(0.0, core);
        glow.setColorAt(1.0, edge);
        p.setTransform(QTransform()
                           .translate(centre.x(), centre.y())
                           .scale(1.0, outer.height() * 1.4 / outer.width())
                           .translate(-centre.x(), -centre.y()));
        p.fillRect(rect().adjusted(-outer.width(), -outer.width(), outer.width(), outer.width()), glow);
        p.resetTransform();
    }
    // Highlight band over the upper half.
    const QRectF band(outer.left() + 1.5, outer.top() + 1.5, outer.width() - 3.0, outer.height() * 0.46);
    QLinearGradient shine(band.topLeft(), band.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, down ? 60 : 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, down ? 10 : 25));
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, radius - 1.0, radius - 1.0);
    p.fillPath(bandPath, shine);
    p.restore();

    // Rim: dark outline, lit by the glow colour when active, and a faint inner light line.
    QColor rim = lit ? m_glow : body.darker(190);
    p.setPen(QPen(rim, lit ? 1.6 : 1.0));
    p.drawPath(shape);
    QPainterPath inner;
    inner.addRoundedRect(outer.adjusted(1.0, 1.0, -1.0, -1.0), radius - 1.0, radius - 1.0);
    p.setPen(QPen(QColor(255, 255, 255, enabled ? 55 : 90), 1.0));
    p.drawPath(inner);

    // Caption, centred; the blanks some captions carry are part of the text, not of the look.
    p.setFont(captionFont());
    const QRect textRect = captionRect().translated(down ? 1 : 0, down ? 1 : 0);
    const QString caption = text().trimmed();
    // Enabled: white over a dark shadow; disabled: engraved grey, readable but plainly inactive.
    p.setPen(enabled ? QColor(0, 0, 0, 140) : QColor(255, 255, 255, 150));
    p.drawText(textRect.translated(0, 1), Qt::AlignCenter, caption);
    p.setPen(enabled ? QColor(Qt::white) : QColor(92, 96, 102));
    p.drawText(textRect, Qt::AlignCenter, caption);

    // The keyboard's focus gets a ring of its own, so that it stays apart from the mouse's glow.
    if (state.focusRing) {
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.0, Qt::DashLine));
        p.drawRoundedRect(outer.adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset),
                          radius - 1.0, radius - 1.0);
    }
}

void GlassButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace orvex
