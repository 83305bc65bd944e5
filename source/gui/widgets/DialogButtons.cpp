#include "widgets/DialogButtons.h"

#include "widgets/FormHelper.h"
#include "widgets/KeyFilter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace velmora {

namespace {
constexpr char kReturnPressesProperty[] = "velmoraReturnPresses";

QList<QAbstractButton *> shownOrder(QDialogButtonBox *box)
{
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < box->layout()->count(); ++i) {
        if (auto *button = qobject_cast<QAbstractButton *>(box->layout()->itemAt(i)->widget()))
            buttons.append(button);
    }
    return buttons;
}

bool isPlainReturn(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Return reaches the window when the focused control leaves it unused: a tool button, or a push
// button that is not its dialog's default while focused.
bool pressFocusedButton(QWidget *window, QKeyEvent *key, bool onlyTabStops)
{
    if (!isPlainReturn(key))
        return false;
    // The window's own focus: the application has none while the window is not active.
    auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
    if (!button || (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))
        || button->window() != window || !button->isEnabled())
        return false;
    if (onlyTabStops && !button->property(kHelpContextProperty).isValid() && !button->property(kTabAfterProperty).isValid())
        return false;
    button->click();
    return true;
}

// A check box, radio button, closed choice list or group box hands Return on to its window, where
// the default button takes it. GNOME's platform theme makes these controls take Return as Space
// (a tick, an opened list), and a group box then swallows the Return of every control inside it;
// every other theme leaves it to the window.
bool handReturnToWindow(QWidget *control, QKeyEvent *key)
{
    const auto *combo = qobject_cast<QComboBox *>(control);
    if (!isPlainReturn(key) || (combo && combo->isEditable()) || control->isWindow())
        return false;
    const std::unique_ptr<QKeyEvent> handedOn(key->clone());
    QCoreApplication::sendEvent(control->parentWidget(), handedOn.get());
    return true;
}

class DefaultKeeper : public QObject
{
public:
    DefaultKeeper(QWidget *window, QList<QPair<QPointer<QPushButton>, bool>> defaults)
        : QObject(window)
        , m_defaults(std::move(defaults))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The box sets its default when it shows, before the window's own Show event.
        if (event->type() == QEvent::Show) {
            for (const auto &[button, isDefault] : m_defaults) {
                if (button && button->isDefault() != isDefault)
                    button->setDefault(isDefault);
            }
        }
        return false;
    }

private:
    QList<QPair<QPointer<QPushButton>, bool>> m_defaults;
};
} // namespace

QDialogButtonBox *placeDialogButtons(QWidget *window, const QList<DialogButton> &buttons)
{
    Q_ASSERT(!buttons.isEmpty());
    QAbstractButton *first = buttons.first().button;
    auto *box = new QDialogButtonBox(first->parentWidget());
    box->setObjectName(QStringLiteral("buttonBox"));
    if (QLayout *row = layoutHolding(first->parentWidget()->layout(), first))
        delete row->replaceWidget(first, box);
    for (const DialogButton &b : buttons)
        box->addButton(b.button, b.role);
    settleButtonBox(window, box);
    return box;
}

void settleButtonBox(QWidget *window, QDialogButtonBox *box)
{
    const QList<QAbstractButton *> shown = shownOrder(box);
    // The Tab numbers the design gave the buttons, handed out again from left to right.
    QList<int> numbers;
    for (QAbstractButton *button : shown) {
        if (button->property(kHelpContextProperty).isValid())
            numbers.append(helpContextOf(button));
    }
    if (numbers.size() == shown.size()) {
        std::sort(numbers.begin(), numbers.end());
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown.at(i)->setProperty(kHelpContextProperty, numbers.at(i));
    }
    for (qsizetype i = 1; i < shown.size(); ++i)
        QWidget::setTabOrder(shown.at(i - 1), shown.at(i));

    QList<QPair<QPointer<QPushButton>, bool>> defaults;
    for (QAbstractButton *button : box->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button))
            defaults.append({push, push->isDefault()});
    }
    window->installEventFilter(new DefaultKeeper(window, defaults));
    pressFocusedButtonOnReturn(window);
    auto *toWindow = new KeyPressFilter(window, handReturnToWindow);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control) || qobject_cast<QComboBox *>(control)
            || qobject_cast<QGroupBox *>(control))
            control->installEventFilter(toWindow);
    }
}

void pressFocusedButtonOnReturn(QWidget *window, bool onlyTabStops)
{
    if (window->property(kReturnPressesProperty).toBool())
        return;
    window->setProperty(kReturnPressesProperty, true);
    window->installEventFilter(new KeyPressFilter(window, [onlyTabStops](QWidget *watched, QKeyEvent *key) {
        return pressFocusedButton(watched, key, onlyTabStops);
    }));
}

void pressOnControlReturn(QWidget *window, QAbstractButton *ok)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, ok, [ok] {
            if (ok->isEnabled())
                ok->click();
        });
    }
}

} // namespace velmora
