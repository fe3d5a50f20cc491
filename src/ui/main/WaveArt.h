#pragma once

#include <QPixmap>
#include <QString>

namespace orvex {

// The built-in pictures of the main window: frequency waves on a dark ground, with a title when
// one is given. Replaced by the logo of the appearance settings.
QPixmap waveArt(const QSize &size, const QString &title = {});

} // namespace orvex
