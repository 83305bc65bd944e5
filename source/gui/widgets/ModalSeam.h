#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace velmora {

// What the user does with a modal box: press the button at a place in the order the buttons
// were added, press Escape, or click the window's close box.
enum class ModalAnswer { Button1, Button2, Button3, Escape, CloseBox };

// What a box offered, kept so tests can see what the user would have seen.
struct ModalRecord
{
    enum Kind { Question, Notice, FileDialog, ColorDialog };
    Kind kind = Notice;
    QString text;        // the message; for a file dialog its name filters joined by ";;"
    QStringList buttons; // captions in the order added
    QStringList shownButtons; // captions from left to right, as the platform orders them
    int defaultButton = -1;
    int icon = 0; // QMessageBox::Icon
    QString file; // a file dialog's file when it opens
};

// The one way the program runs a modal question, notice, file dialog or colour dialog. Tests queue
// what the user will do ("next answer", "next file name", "next colour") and the box is answered
// without waiting; on a platform without a screen an unprepared box never waits either.
class ModalSeam
{
public:
    ModalSeam() = delete;

    static void setNextAnswer(ModalAnswer answer);
    // An empty path: the user cancels the dialog.
    static void setNextFileName(const QString &path);
    // An invalid colour: the user cancels the dialog.
    static void setNextColor(const QColor &color);
    // Drops queued answers and the record of shown boxes.
    static void reset();
    static const QList<ModalRecord> &shown();

    // Runs a prepared message box. `order` lists its buttons in the order they were added; a queued
    // answer presses one of them, or Escape, or the close box, on the real box. Returns the button
    // that closed the box, or null when none did.
    static QAbstractButton *exec(QMessageBox &box, const QList<QAbstractButton *> &order, ModalRecord::Kind kind);
    // Runs a prepared file dialog; the chosen path, or empty when cancelled.
    static QString exec(QFileDialog &dialog);
    // The colour dialog; an invalid colour when cancelled.
    static QColor getColor(const QColor &initial, QWidget *parent);
};

} // namespace velmora
