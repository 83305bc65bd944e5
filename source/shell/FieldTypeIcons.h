#pragma once

#include <QIcon>

namespace velmora {

// Small pictures drawn for the main window: one per field type (by its language key, 39 to 48)
// for the "New" menu, and the add and edit pictures of the field buttons.
QIcon fieldTypeIcon(int key);
QIcon addIcon();
QIcon editIcon();

} // namespace velmora
