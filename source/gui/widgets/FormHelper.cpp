#include "widgets/FormHelper.h"

#include "fields/FieldNames.h"
#include "platform/CurrentLanguage.h"
#include "widgets/InputControls.h"
#include "widgets/KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <compare>

namespace velmora {

namespace {
constexpr char kFrameProperty[] = "velmoraFrame";
constexpr char kTabRuleProperty[] = "velmoraTabRule";

// The controls a window places itself, in design order, with the controls of its frames; other
// windows (dialogs owned by this one, pop-ups) are not entered.
void collectControls(QWidget *parent, QList<QWidget *> &controls)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        controls.append(widget);
        collectControls(widget, controls);
    }
}

bool canTakeFocus(QWidget *control, QWidget *window)
{
    return control->isEnabled() && control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus);
}

bool hasHelpContext(const QObject *object)
{
    return object->property(kHelpContextProperty).isValid();
}

// The numbered control that a control without a number follows, when its design names one.
const QWidget *controlBefore(const QWidget *control, QWidget *window)
{
    if (hasHelpContext(control))
        return nullptr;
    const QString name = control->property(kTabAfterProperty).toString();
    if (name.isEmpty())
        return nullptr;
    const QWidget *before = window->findChild<QWidget *>(name);
    return before && hasHelpContext(before) ? before : nullptr;
}

QWidget *enclosingFrame(QWidget *control, QWidget *window)
{
    for (QWidget *w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (isFrame(w))
            return w;
    }
    return nullptr;
}

// A place in a window's Tab order: the help-context number, then, for the controls of a numbered
// frame, their design position after the control that bears the number itself.
struct TabPlace
{
    int number = 0;
    int sub = 0;
    auto operator<=>(const TabPlace &) const = default;
};

struct TabStop
{
    QWidget *control;
    TabPlace place;
    bool inOrder; // may receive the focus from the Tab key
};

QList<TabStop> tabStops(QWidget *window)
{
    QList<QWidget *> controls;
    collectControls(window, controls);
    QList<TabStop> stops;
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i);
        if (isFrame(control))
            continue;
        QWidget *frame = enclosingFrame(control, window);
        if (frame && hasHelpContext(frame))
            stops.append({control, {helpContextOf(frame), i + 1}, true});
        else if (const QWidget *before = controlBefore(control, window))
            stops.append({control, {helpContextOf(before), i + 1}, true});
        else
            stops.append({control, {helpContextOf(control), 0}, !frame && hasHelpContext(control)});
    }
    return stops;
}

// The place of the focused control: its own, or that of the control it is part of (the edit of a
// spin box or combo box).
TabPlace placeOf(const QList<TabStop> &stops, const QWidget *focused, QWidget *window)
{
    for (const QWidget *w = focused; w && w != window; w = w->parentWidget()) {
        for (const TabStop &stop : stops) {
            if (stop.control == w)
                return stop.place;
        }
    }
    return {};
}

void moveFocus(QWidget *window, const QList<TabStop> &stops, TabPlace current, bool forward = true)
{
    const TabStop *next = nullptr;
    const TabStop *wrapped = nullptr;
    for (const TabStop &stop : stops) {
        if (!stop.inOrder || !canTakeFocus(stop.control, window))
            continue;
        // Among equal places the last in the design, whichever way: Shift+Tab retraces Tab.
        if (forward) {
            if (stop.place > current && (!next || stop.place <= next->place))
                next = &stop;
            if (!wrapped || stop.place <= wrapped->place)
                wrapped = &stop;
        } else {
            if (stop.place < current && (!next || stop.place >= next->place))
                next = &stop;
            if (!wrapped || stop.place >= wrapped->place)
                wrapped = &stop;
        }
    }
    // Past either end the order starts again at the other: no control is a dead end.
    if (const TabStop *target = next ? next : wrapped)
        target->control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Control with Tab, Page Down, Shift+Tab or Page Up: the next or previous tab of the tab control
// that holds the focus, or else of the window's first shown one. Tab controls switch by keyboard
// wherever the focus is.
bool switchTab(QWidget *window, QWidget *focused, bool forward)
{
    QTabWidget *tabs = nullptr;
    for (QWidget *w = focused; w && w != window && !tabs; w = w->parentWidget())
        tabs = qobject_cast<QTabWidget *>(w);
    if (!tabs) {
        for (QTabWidget *candidate : window->findChildren<QTabWidget *>()) {
            if (candidate->isVisibleTo(window) && candidate->window() == window) {
                tabs = candidate;
                break;
            }
        }
    }
    if (!tabs || tabs->count() < 2)
        return false;
    const int count = tabs->count();
    for (int step = 1; step < count; ++step) {
        const int index = (tabs->currentIndex() + (forward ? step : count - step)) % count;
        if (tabs->isTabEnabled(index)) {
            tabs->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

bool followTabRule(QWidget *widget, QKeyEvent *key)
{
    QWidget *window = widget->window();
    if (!window->property(kTabRuleProperty).toBool())
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const bool back = key->key() == Qt::Key_Backtab || key->key() == Qt::Key_PageUp
                          || (key->key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
        if (!tab && key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp)
            return false;
        return switchTab(window, QApplication::focusWidget(), !back);
    }
    if (!tab || (modifiers & ~Qt::ShiftModifier))
        return false;
    const bool back = key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    const QList<TabStop> stops = tabStops(window);
    moveFocus(window, stops, placeOf(stops, QApplication::focusWidget(), window), !back);
    return true;
}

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

bool isFieldName(const QString &text)
{
    // The generator writes such a name into its scripts as it is.
    return isPlainName(text);
}

QString refusedNameCharacter(QStringView addition, bool atStart)
{
    qsizetype position = atStart ? 0 : 1;
    for (const QChar c : addition) {
        if (fitsNameRule(c.unicode(), position++))
            continue;
        QString shown;
        if (c == u' ')
            shown = languageText(QStringLiteral("txtNameSpace"));
        else if (c.isPrint() && !c.isSpace() && !c.isSurrogate())
            shown = QStringLiteral("\"%1\"").arg(c);
        else
            shown = QStringLiteral("U+%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        // A digit fits anywhere but at the start.
        const bool digit = c >= u'0' && c <= u'9';
        return languageText(QLatin1String(digit ? "txtNameRefusedStart" : "txtNameRefusedCharacter")).arg(shown);
    }
    return {};
}

namespace {
// Keeps the name hint below an edit as high as the longest hint needs at the width of the edit's
// column (the holder of both, which is shown also while the hint is not), so that the hint takes
// the same room whichever hint shows, or none.
class HintRoom : public QObject
{
public:
    HintRoom(QWidget *holder, QLabel *hint)
        : QObject(holder)
        , m_hint(hint)
    {
        holder->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit(static_cast<QWidget *>(watched)->width());
        return false;
    }

private:
    void fit(int width)
    {
        // The longest character names the hints give: the space's, a letter's, a digit's.
        int height = 0;
        for (const QString &refused : {QStringLiteral(" "), QStringLiteral("\u00DF"), QStringLiteral("1")}) {
            const QRect room(0, 0, std::max(width, 1), 100000);
            height = std::max(height, m_hint->fontMetrics().boundingRect(room, Qt::TextWordWrap, refusedNameCharacter(refused, true)).height());
        }
        if (m_hint->height() != height || m_hint->minimumHeight() != height)
            m_hint->setFixedHeight(height);
    }

    QLabel *m_hint;
};
} // namespace

void installNameFilter(QLineEdit *edit)
{
    auto *filter = new AdditionFilter(edit, [](QStringView addition, bool atStart) {
        qsizetype position = atStart ? 0 : 1;
        for (const QChar c : addition) {
            if (!fitsNameRule(c.unicode(), position++))
                return false;
        }
        return true;
    });
    edit->setValidator(filter);

    // What the filter left out, and why, right below the name: the name stays as the rule makes it,
    // but the user sees that a character was dropped.
    QLayout *cell = edit->parentWidget() ? layoutHolding(edit->parentWidget()->layout(), edit) : nullptr;
    if (!cell)
        return;
    auto *holder = new QWidget(edit->parentWidget());
    delete cell->replaceWidget(edit, holder);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(edit);
    auto *hint = new QLabel(holder);
    hint->setObjectName(QStringLiteral("lblNameHint"));
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    hint->setForegroundRole(QPalette::PlaceholderText);
    // The hint's room stays taken, shown or not, so nothing moves while the user types; its words
    // wrap at the edit's width and never widen the column.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(policy);
    new HintRoom(holder, hint);
    hint->hide();
    column->addWidget(hint);
    // The label of the name stays level with the edit, not centred on the edit and its hint.
    for (QLabel *label : edit->window()->findChildren<QLabel *>()) {
        if (label->buddy() != edit)
            continue;
        label->setMinimumHeight(edit->sizeHint().height());
        if (QLayout *labelCell = label->parentWidget() ? layoutHolding(label->parentWidget()->layout(), label) : nullptr)
            labelCell->setAlignment(label, Qt::AlignTop | Qt::AlignLeft);
    }
    filter->onRefused([hint, edit](QStringView addition, bool atStart) {
        hint->setText(refusedNameCharacter(addition, atStart));
        hint->show();
        edit->setAccessibleDescription(hint->text());
    });
}

void hideNameHint(QLineEdit *edit)
{
    if (auto *hint = edit->parentWidget()->findChild<QLabel *>(QStringLiteral("lblNameHint"), Qt::FindDirectChildrenOnly)) {
        hint->hide();
        hint->clear();
        edit->setAccessibleDescription(QString());
    }
}

QLayout *layoutHolding(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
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
    // Centred at the size the window will show with: its layout may still make it grow, and a
    // window not yet shown has no frame; it gets one like the reference window's.
    if (!window->isVisible()) {
        window->ensurePolished();
        if (QLayout *layout = window->layout())
            layout->activate();
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
    }
    const QRect r = reference->frameGeometry();
    QSize w = window->frameGeometry().size();
    if (w == window->size())
        w += reference->frameGeometry().size() - reference->size();
    window->move(r.left() + halfToEven(r.width() - w.width()), r.top() + halfToEven(r.height() - w.height()));
}

void TFormHelper::DoTabHandlingXE(QWidget *window, int tabOrder)
{
    moveFocus(window, tabStops(window), {tabOrder, 0});
}

void TFormHelper::focusStart(QWidget *window)
{
    const QList<TabStop> stops = tabStops(window);
    const bool numbered = std::any_of(stops.begin(), stops.end(), [](const TabStop &stop) { return stop.inOrder; });
    if (numbered) {
        moveFocus(window, stops, {-1, 0});
    } else {
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (w->window() == window && canTakeFocus(w, window) && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    // The style draws the focus frame only for a focus the keyboard moved; one set here is the
    // start a keyboard user works from and must be seen.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

void TFormHelper::startAtFirstControl(QWidget *window)
{
    class OpeningFilter : public QObject
    {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && !event->spontaneous()) {
                auto *shown = static_cast<QWidget *>(watched);
                for (QTabWidget *tabs : shown->findChildren<QTabWidget *>()) {
                    if (tabs->window() == shown && tabs->count() > 0)
                        tabs->setCurrentIndex(0);
                }
                focusStart(shown);
            }
            return false;
        }
    };
    window->installEventFilter(new OpeningFilter(window));
}

void TFormHelper::installTabHandling(QWidget *window)
{
    static QPointer<velmora::KeyPressFilter> filter;
    if (!filter) {
        filter = new velmora::KeyPressFilter(qApp, followTabRule);
        qApp->installEventFilter(filter);
    }
    window->setProperty(kTabRuleProperty, true);
}
