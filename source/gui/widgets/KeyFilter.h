#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace velmora {

// An event filter for key presses: the handler sees each key press that reaches a widget the
// filter is installed on, and says whether it used the key (the widget then never sees it).
class KeyPressFilter : public QObject
{
public:
    using Handler = std::function<bool(QWidget *receiver, QKeyEvent *key)>;

    KeyPressFilter(QObject *parent, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

} // namespace velmora
