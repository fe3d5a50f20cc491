/*
 * Draws the main window's built-in pictures in two stages. The constructor hands a copy of the
 * requested sizes and titles to std::async, which paints each gradient ground and its three sine
 * waves into a QImage on another thread. pictures() then blocks on that future, paints each
 * non-empty title onto its image on the calling thread, and turns the images into pixmaps in the
 * order asked for. The future's result can be taken only once, so pictures() belongs to a single
 * call; titles are matched to images by index, so m_pictures and the future's list must keep the
 * same order.
 */
#include "WaveArt.h"

#include "ui/windows/DesignFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvex {

namespace {

// The part of a titled picture above its waves, where the title goes.
constexpr qreal TitleHeight = 0.42;

QImage waves(const WaveArt::Picture &picture)
{
    const QSize size = picture.size;
    const bool titled = !picture.title.isEmpty();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(22, 48, 68));
    ground.setColorAt(1.0, QColor(8, 20, 32));
    p.fillRect(image.rect(), ground);

    // Three waves of rising frequency, fading from cyan to teal.
    const QColor colours[] = {QColor(99, 204, 254, 200), QColor(70, 190, 200, 160), QColor(0, 150, 140, 130)};
    // A titled picture keeps its waves below the title band. At a height of 100 the centre sits at
    // 62 and the swing is 16, so the waves span 46 to 78 while the title takes the top 42 rows.
    // Untitled, they centre at 50 and swing 30.
    const qreal mid = size.height() * (titled ? 0.62 : 0.5);
    const qreal amplitude = size.height() * (titled ? 0.16 : 0.3);
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path;
        // Waves 0, 1 and 2 make 2, 3.5 and 5 cycles across the width, with amplitudes scaled by 1,
        // 0.75 and 0.5 and phases shifted by 0, 1 and 2 radians.
        const qreal cycles = 2.0 + wave * 1.5;
        // Every second pixel is sampled, up to and including x equal to the width, so the path
        // reaches the right edge.
        for (int x = 0; x <= size.width(); x += 2) {
            // qMax keeps a zero width from dividing by zero; such a picture then has the single
            // point x = 0.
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
    return image;
}

void drawTitle(QImage &image, const QString &title)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = designFont(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(230, 244, 250));
    p.drawText(QRect(0, 0, image.width(), int(image.height() * TitleHeight)), Qt::AlignCenter, title);
}

} // namespace

WaveArt::WaveArt(const QList<Picture> &pictures)
    : m_pictures(pictures)
    , m_waves(std::async(std::launch::async, [pictures] {
        QList<QImage> images;
        for (const Picture &picture : pictures)
            images.append(waves(picture));
        return images;
    }))
{
}

QList<QPixmap> WaveArt::pictures()
{
    QList<QImage> images = m_waves.get();
    QList<QPixmap> pictures;
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Titles are drawn here rather than on the worker thread because fonts belong to the
        // window's thread.
        if (!m_pictures[i].title.isEmpty())
            drawTitle(images[i], m_pictures[i].title);
        pictures.append(QPixmap::fromImage(std::move(images[i])));
    }
    return pictures;
}

} // namespace orvex
