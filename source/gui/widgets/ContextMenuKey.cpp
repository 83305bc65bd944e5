#include "widgets/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace velmora {

namespace {

// Qt opens a context menu for the Menu key only; desktops open one for Shift+F10 too.
class ShiftF10 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        // The first widget the key reaches is the control it is for; an open menu keeps its keys.
        auto *control = qobject_cast<QWidget *>(watched);
        if (!control || QApplication::activePopupWidget() || !control->isEnabled())
            return false;
        // Where the Menu key puts it: at the text cursor, for a control that has one.
        const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), key->modifiers());
        QCoreApplication::sendEvent(control, &menu);
        return true;
    }
};

} // namespace

void openContextMenuOnShiftF10(QCoreApplication *application)
{
    application->installEventFilter(new ShiftF10(application));
}

} // namespace velmora
