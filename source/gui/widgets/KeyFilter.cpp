/*
 * Hands each key press on a watched widget to the handler, which decides whether the widget still
 * receives it.
 */
#include "widgets/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace velmora {

KeyPressFilter::KeyPressFilter(QObject *parent, Handler handler)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event passes through unfiltered.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && m_handler(widget, static_cast<QKeyEvent *>(event));
}

} // namespace velmora
