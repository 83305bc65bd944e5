#pragma once

class QAction;
class QToolButton;

namespace velmora {

// A menu item or button bound to an action shows the action's caption, state and shortcut and
// runs it. A menu item keeps the access key its menu gave it.
void bindToAction(QAction *item, QAction *action);
void bindToAction(QToolButton *button, QAction *action);

} // namespace velmora
