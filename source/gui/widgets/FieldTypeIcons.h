#pragma once

#include <QIcon>
#include <QStyle>

#include <functional>

class QPainter;

namespace velmora {

// A picture drawn on a 16 by 16 grid (at twice the resolution), with a dark pen and a white
// brush to start from.
QIcon drawIcon(const std::function<void(QPainter &)> &draw);

// Small pictures drawn for the main window: one per field type (by its language key, 39 to 48)
// for the "New" menu, and the add and edit pictures of the field buttons.
QIcon fieldTypeIcon(int key);
QIcon addIcon();
QIcon editIcon();

// The style's standard picture, read from the style only when something first draws or measures
// it: the style reads every size of a standard picture from its files, and many of the main
// window's pictures are not on screen at start.
QIcon standardIcon(QStyle::StandardPixmap picture);

} // namespace velmora
