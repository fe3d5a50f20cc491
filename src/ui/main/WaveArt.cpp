#include "WaveArt.h"

#include "ui/windows/DesignFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvex {

QPixmap waveArt(const QSize &size, const QString &title)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(22, 48, 68));
    ground.setColorAt(1.0, QColor(8, 20, 32));
    p.fillRect(pixmap.rect(), ground);

    // Three waves of rising frequency, fading from cyan to teal.
    const QColor colours[] = {QColor(99, 204, 254, 200), QColor(70, 190, 200, 160), QColor(0, 150, 140, 130)};
    const qreal mid = size.height() * (title.isEmpty() ? 0.5 : 0.62);
    const qreal amplitude = size.height() * (title.isEmpty() ? 0.3 : 0.16);
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path;
        const qreal cycles = 2.0 + wave * 1.5;
        for (int x = 0; x <= size.width(); x += 2) {
            const qreal phase = 2.0 * M_PI * cycles * x / qMax(1, size.width());
            const qreal y = mid + amplitude * (1.0 - wave * 0.25) * std::sin(phase + wave);
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(colours[wave], 1.6));
        p.drawPath(path);
    }

    if (!title.isEmpty()) {
        QFont font = designFont(18);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(230, 244, 250));
        p.drawText(QRect(0, 0, size.width(), int(size.height() * 0.42)), Qt::AlignCenter, title);
    }
    return pixmap;
}

} // namespace orvex
