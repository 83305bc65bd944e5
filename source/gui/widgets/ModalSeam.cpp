/*
 * Runs every modal message box, file dialog and colour dialog through one place. Each call first
 * appends a ModalRecord of what the box offers to a shared list. It then takes the next queued
 * answer of its own kind; failing that, it answers as cancelled on a platform without a screen, or
 * else runs the box for real. Answers, file names and colours wait in separate first-in first-out
 * queues inside one static state, so each queued item is used once, in the order it was set. A
 * queued message-box answer is acted out on the shown box, so Escape and the close box go through
 * the box's own handling.
 */
#include "widgets/ModalSeam.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QDebug>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace velmora {

namespace {
// Shared by every ModalSeam call. Separate queues keep a queued file name from ever answering a
// message box or a colour dialog.
struct SeamState
{
    std::deque<ModalAnswer> answers;
    std::deque<QString> fileNames;
    std::deque<QColor> colors;
    QList<ModalRecord> shown;
};

SeamState &state()
{
    // A function-local static, built on first use and kept until the program ends.
    static SeamState s;
    return s;
}

// Nobody can answer a box on a platform without a screen: waiting would hang for ever.
bool nobodyToAsk()
{
    return QGuiApplication::platformName() == u"offscreen" || QGuiApplication::platformName() == u"minimal";
}

// Moves the front of the queue into value. On an empty queue it returns false and leaves value as
// it was.
template<typename T>
bool takeNext(std::deque<T> &queue, T &value)
{
    if (queue.empty())
        return false;
    value = queue.front();
    queue.pop_front();
    return true;
}

void act(QMessageBox &box, const QList<QAbstractButton *> &order, ModalAnswer answer)
{
    // Shown but not run: the box's own key and close handling decide, as they do for a user.
    box.show();
    switch (answer) {
    case ModalAnswer::Button1:
    case ModalAnswer::Button2:
    case ModalAnswer::Button3: {
        // Relies on the enum order: Button1 → 0, Button2 → 1, Button3 → 2. With two buttons,
        // Button3 gives position 2, which fails the size check, so nothing is clicked and exec
        // returns null.
        const int position = static_cast<int>(answer) - static_cast<int>(ModalAnswer::Button1);
        if (position < order.size())
            order.at(position)->click();
        break;
    }
    case ModalAnswer::Escape: {
        // Escape goes to the box as a key press, so the box's escape button decides the result, or
        // no button if it has none.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &press);
        break;
    }
    case ModalAnswer::CloseBox:
        box.close();
        break;
    }
    // The box is hidden again whatever the answer did, so a box that did not close is never left
    // on screen.
    box.hide();
}
} // namespace

void ModalSeam::setNextAnswer(ModalAnswer answer)
{
    state().answers.push_back(answer);
}

void ModalSeam::setNextFileName(const QString &path)
{
    state().fileNames.push_back(path);
}

void ModalSeam::setNextColor(const QColor &color)
{
    state().colors.push_back(color);
}

void ModalSeam::reset()
{
    // Assigning a fresh state empties all three queues and the record of shown boxes together.
    state() = SeamState();
}

const QList<ModalRecord> &ModalSeam::shown()
{
    return state().shown;
}

QAbstractButton *ModalSeam::exec(QMessageBox &box, const QList<QAbstractButton *> &order, ModalRecord::Kind kind)
{
    ModalRecord record;
    record.kind = kind;
    record.text = box.text();
    for (QAbstractButton *button : order)
        record.buttons.append(button->text());
    // The button box's layout holds the buttons in the platform's left-to-right order, while
    // `order` holds them in the order they were added. Both are recorded.
    if (const auto *buttonBox = box.findChild<QDialogButtonBox *>()) {
        for (int i = 0; i < buttonBox->layout()->count(); ++i) {
            if (const auto *button = qobject_cast<QAbstractButton *>(buttonBox->layout()->itemAt(i)->widget()))
                record.shownButtons.append(button->text());
        }
    }
    // Gives -1 when the box has no default button or its default is not in `order`.
    record.defaultButton = order.indexOf(static_cast<QAbstractButton *>(box.defaultButton()));
    record.icon = box.icon();
    state().shown.append(record);

    ModalAnswer answer;
    // A queued answer wins over the screenless fallback, and only a question (not a notice) left
    // unanswered on a screenless platform warns.
    if (takeNext(state().answers, answer)) {
        act(box, order, answer);
    } else if (nobodyToAsk()) {
        if (kind == ModalRecord::Question)
            qWarning().noquote() << "Unanswered question taken as Escape:" << box.text();
        act(box, order, ModalAnswer::Escape);
    } else {
        box.exec();
    }
    return box.clickedButton();
}

QString ModalSeam::exec(QFileDialog &dialog)
{
    ModalRecord record;
    record.kind = ModalRecord::FileDialog;
    record.text = dialog.nameFilters().join(QStringLiteral(";;"));
    record.file = dialog.selectedFiles().value(0);
    state().shown.append(record);

    QString path;
    // A queued path is returned as it is, an empty one meaning cancelled; the dialog is never run.
    if (takeNext(state().fileNames, path))
        return path;
    if (nobodyToAsk()) {
        qWarning().noquote() << "Unanswered file dialog taken as cancelled:" << record.text;
        return {};
    }
    // Any result but Accepted counts as cancelled and gives an empty path.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QColor ModalSeam::getColor(const QColor &initial, QWidget *parent)
{
    ModalRecord record;
    record.kind = ModalRecord::ColorDialog;
    record.text = initial.name();
    state().shown.append(record);

    QColor color;
    if (takeNext(state().colors, color))
        return color;
    if (nobodyToAsk()) {
        qWarning() << "Unanswered colour dialog taken as cancelled";
        // A default-constructed QColor is invalid, which callers read as cancelled.
        return {};
    }
    return QColorDialog::getColor(initial, parent);
}

} // namespace velmora
