#include "widgets/ContextMenuKey.h"

#include "widgets/KeyFilter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace velmora {

void openContextMenuOnShiftF10(QCoreApplication *application)
{
    // Qt opens a context menu for the Menu key only; desktops open one for Shift+F10 too.
    application->installEventFilter(new KeyPressFilter(application, [](QWidget *control, QKeyEvent *key) {
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        // The first widget the key reaches is the control it is for; an open menu keeps its keys.
        if (QApplication::activePopupWidget() || !control->isEnabled())
            return false;
        // Where the Menu key puts it: at the text cursor, for a control that has one.
        const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), key->modifiers());
        QCoreApplication::sendEvent(control, &menu);
        return true;
    }));
}

} // namespace velmora
