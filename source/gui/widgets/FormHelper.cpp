#include "FormHelper.h"

#include "qxform2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace velmora {

namespace {
constexpr char kFrameProperty[] = "velmoraFrame";
constexpr char kTabRuleProperty[] = "velmoraTabRule";

// The controls a window places itself, in design order: frames are not entered, other windows
// (dialogs owned by this one, pop-ups) neither.
void collectControls(QWidget *parent, QList<QWidget *> &controls)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        controls.append(widget);
        if (!isFrame(widget))
            collectControls(widget, controls);
    }
}

bool canTakeFocus(QWidget *control, QWidget *window)
{
    return control->isEnabled() && control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus);
}

class TabRuleFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        QWidget *window = widget->window();
        if (!window->property(kTabRuleProperty).toBool())
            return false;
        // Shift+Tab moves forward too: the windows have no way back. Qt reports the control itself
        // as focused, not the edit inside a spin box or combo box.
        const QWidget *focused = QApplication::focusWidget();
        TFormHelper::DoTabHandlingXE(window, focused ? helpContextOf(focused) : 0);
        return true;
    }
};

QPointer<QWidget> &mainFormPointer()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

int tagOf(const QObject *object)
{
    return object->property(kTagProperty).toInt();
}

int helpContextOf(const QObject *object)
{
    return object->property(kHelpContextProperty).toInt();
}

void markAsFrame(QWidget *frame)
{
    frame->setProperty(kFrameProperty, true);
}

bool isFrame(const QObject *object)
{
    return object->property(kFrameProperty).toBool();
}

bool NameValidator::isName(const QString &text)
{
    // The generator writes such a name into its scripts as it is.
    return isPlainName(text);
}

QValidator::State NameValidator::validate(QString &input, int &) const
{
    return input.isEmpty() || isName(input) ? Acceptable : Invalid;
}

void installNameFilter(QLineEdit *edit)
{
    edit->setValidator(new NameValidator(edit));
}

} // namespace velmora

using namespace velmora;

int TFormHelper::halfToEven(int value)
{
    const int floorHalf = value >= 0 ? value / 2 : -((1 - value) / 2);
    if (value % 2 == 0 || floorHalf % 2 == 0)
        return floorHalf;
    return floorHalf + 1;
}

void TFormHelper::setMainForm(QWidget *window)
{
    mainFormPointer() = window;
}

QWidget *TFormHelper::mainForm()
{
    return mainFormPointer();
}

void TFormHelper::UpdateFormPosition(QWidget *window)
{
    const QString placement = window->property(kPositionProperty).toString();
    QWidget *reference = nullptr;
    if (placement == u"poMainFormCenter") {
        reference = mainForm();
    } else if (placement == u"poOwnerFormCenter") {
        QWidget *owner = window->parentWidget();
        if (owner && owner->isWindow())
            reference = owner;
    }
    if (!reference)
        return;
    const QRect r = reference->frameGeometry();
    const QRect w = window->frameGeometry();
    window->move(r.left() + halfToEven(r.width() - w.width()), r.top() + halfToEven(r.height() - w.height()));
}

void TFormHelper::DoTabHandlingXE(QWidget *window, int tabOrder)
{
    QList<QWidget *> controls;
    collectControls(window, controls);
    int best = 99999;
    QWidget *target = nullptr;
    for (QWidget *control : controls) {
        const int number = helpContextOf(control);
        if (number <= tabOrder || number > best || !canTakeFocus(control, window))
            continue;
        // The smallest number above the current one; among equals the last in the design.
        best = number;
        target = control;
    }
    if (target)
        target->setFocus(Qt::TabFocusReason);
}

void TFormHelper::installTabHandling(QWidget *window)
{
    static QPointer<TabRuleFilter> filter;
    if (!filter) {
        filter = new TabRuleFilter(qApp);
        qApp->installEventFilter(filter);
    }
    window->setProperty(kTabRuleProperty, true);
}
