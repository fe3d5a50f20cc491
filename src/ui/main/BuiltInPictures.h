// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include <future>

namespace orvex {

// Pictures built into the program as PNG resources (":/art/logo.png"), decoded on a second thread
// while the window builds its controls. The PNG library decodes them directly: the image reader
// would first look through every image format plugin installed, which costs more than the
// pictures. A picture that is missing or cannot be read is null.
class BuiltInPictures
{
public:
    explicit BuiltInPictures(const QStringList &resourcePaths);

    // The pictures, in the order asked for. Waits for the decoding.
    QList<QPixmap> pictures();

private:
    std::future<QList<QImage>> m_images;
};

} // namespace orvex
