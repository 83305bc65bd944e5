#pragma once

class QCoreApplication;

namespace velmora {

// Shift+F10 opens the context menu of the focused control, wherever the Menu key opens one: at
// the text cursor in a text control, as the Menu key does. For the application's life.
void openContextMenuOnShiftF10(QCoreApplication *application);

} // namespace velmora
