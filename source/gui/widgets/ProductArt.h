#pragma once

#include <QPixmap>
#include <QSize>

namespace velmora {

// The program's pictures, drawn rather than shipped: the logo of the about box and the picture of
// the splash window.
QPixmap logoPixmap(const QSize &size);
QPixmap splashPixmap(const QSize &size);

} // namespace velmora
