#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <future>

namespace orvex {

// The built-in pictures of the main window: frequency waves on a dark ground, with a title when
// one is given. Replaced by the logo of the appearance settings.
//
// The ground and the waves are most of the drawing and need no font, so they are drawn on a
// second thread while the window builds its controls; the titles are drawn on the window's thread,
// which the fonts belong to.
class WaveArt
{
public:
    struct Picture
    {
        QSize size;
        QString title; // none: the waves fill the picture
    };

    explicit WaveArt(const QList<Picture> &pictures);

    // The finished pictures, in the order asked for. Waits for the waves.
    QList<QPixmap> pictures();

private:
    QList<Picture> m_pictures;
    std::future<QList<QImage>> m_waves;
};

} // namespace orvex
