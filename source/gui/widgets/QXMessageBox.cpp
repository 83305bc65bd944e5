/*
 * Maps the program's message-dialog calls onto a QMessageBox run through ModalSeam. MessageDialog
 * looks up the requested button combination in a fixed table of sets. Each set gives every
 * button's caption key with a fallback, its role, and which button Escape presses. The buttons are
 * added in table order, the first is made default, and the place of the clicked button becomes the
 * result through resultByPlace. Combinations outside the table get a single OK button and return
 * mrNone; ShowMessage shows a notice with one OK.
 */
#include "widgets/QXMessageBox.h"

#include "platform/CurrentLanguage.h"
#include "widgets/ModalSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
struct Caption
{
    const char *key;
    const char *fallback; // shown when the language file has no text for the key
};

struct ButtonSet
{
    TMsgDlgButtons buttons;
    QList<Caption> captions;
    QList<QMessageBox::ButtonRole> roles;
    int escape; // place of the button that Escape and the close box press
};

const QList<ButtonSet> &buttonSets()
{
    static const QList<ButtonSet> sets = {
        {{mbOK, mbCancel}, {{"155", "OK"}, {"156", "Cancel"}}, {QMessageBox::AcceptRole, QMessageBox::RejectRole}, 1},
        {{mbYes, mbNo}, {{"txtYes", "Yes"}, {"txtNo", "&No"}}, {QMessageBox::YesRole, QMessageBox::NoRole}, 1},
        {{mbYes, mbNo, mbCancel},
         {{"txtYes", "Yes"}, {"txtNo", "&No"}, {"txtCancel", "Cancel"}},
         {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::RejectRole},
         2},
    };
    return sets;
}

// Results by button place, the same for every set: place 0 gives mrYes, 1 gives mrNo and 2 gives
// mrCancel.
constexpr int resultByPlace[] = {mrYes, mrNo, mrCancel};

// A box that asks (its buttons answer yes or no) shows the question mark, whatever its callers
// name it, unless it warns.
QMessageBox::Icon iconFor(TMsgDlgType type, bool asks)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    default:
        return asks ? QMessageBox::Question : QMessageBox::Information;
    }
}

QString captionText(const Caption &caption)
{
    const QString text = velmora::languageText(QString::fromLatin1(caption.key));
    // An empty language text, including one for a missing key, falls back to the built-in caption.
    return text.isEmpty() ? QString::fromLatin1(caption.fallback) : text;
}

void prepare(QMessageBox &box, const QString &text, QMessageBox::Icon icon)
{
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setIcon(icon);
}
} // namespace

int TQXMessageBox::MessageDialog(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    Q_UNUSED(HelpCtx);
    const ButtonSet *set = nullptr;
    // The combination must equal a set's buttons exactly. The three sets differ, so at most one
    // matches.
    for (const ButtonSet &candidate : buttonSets()) {
        if (candidate.buttons == Buttons)
            set = &candidate;
    }
    QMessageBox box(QApplication::activeWindow());
    // A set asks only if it has a YesRole button. OK/Cancel therefore shows the information icon
    // unless the type warns or reports an error.
    prepare(box, Msg, iconFor(DlgType, set && set->roles.contains(QMessageBox::YesRole)));
    if (!set) {
        // No set of ours: the box's own single button, which answers nothing.
        QAbstractButton *ok = box.addButton(QMessageBox::Ok);
        velmora::ModalSeam::exec(box, {ok}, velmora::ModalRecord::Question);
        return mrNone;
    }

    QList<QAbstractButton *> order;
    for (qsizetype i = 0; i < set->captions.size(); ++i)
        order.append(box.addButton(captionText(set->captions.at(i)), set->roles.at(i)));
    // addButton with a caption and a role creates a QPushButton, which is what the cast relies on.
    box.setDefaultButton(static_cast<QPushButton *>(order.first()));
    // Both the Escape key and the close box press this button.
    box.setEscapeButton(order.at(set->escape));

    const qsizetype place = order.indexOf(velmora::ModalSeam::exec(box, order, velmora::ModalRecord::Question));
    // Without a clicked button the place is -1, which gives mrNone. With Yes/No/Cancel, Escape
    // presses Cancel at place 2, which gives mrCancel.
    return place < 0 ? mrNone : resultByPlace[place];
}

void TQXMessageBox::ShowMessage(const QString &Msg)
{
    QMessageBox box(QApplication::activeWindow());
    prepare(box, Msg, QMessageBox::Information);
    QAbstractButton *ok = box.addButton(QMessageBox::Ok);
    // Recorded as a notice, so on a screenless platform an unprepared message closes without a
    // warning.
    velmora::ModalSeam::exec(box, {ok}, velmora::ModalRecord::Notice);
}
