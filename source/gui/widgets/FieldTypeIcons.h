#pragma once

#include <QIcon>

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

} // namespace velmora
