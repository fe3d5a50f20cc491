// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltInPictures.h"

#include <QResource>

#include <png.h>

namespace orvex {

namespace {

QImage decodePng(const QString &resourcePath)
{
    const QByteArray data = QResource(resourcePath).uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // An empty or missing resource, or data the PNG library will not begin reading, gives a null
    // image.
    if (data.isEmpty() || !png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return {};
    // Blue, green, red, alpha in memory is the layout of a 32-bit image on this byte order.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // The row stride passed to the library is the image's own bytes per line, so padded rows are
    // honoured.
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

} // namespace

BuiltInPictures::BuiltInPictures(const QStringList &resourcePaths)
    : m_images(std::async(std::launch::async, [resourcePaths] {
        QList<QImage> images;
        for (const QString &path : resourcePaths)
            images.append(decodePng(path));
        return images;
    }))
{
}

QList<QPixmap> BuiltInPictures::pictures()
{
    QList<QPixmap> pictures;
    // get() hands over the decoded list once, so pictures can be called only once; the pixmaps are
    // made here, on the calling thread.
    for (QImage &image : m_images.get())
        pictures.append(QPixmap::fromImage(std::move(image)));
    return pictures;
}

} // namespace orvex
