#pragma once

#include <QDialogButtonBox>
#include <QList>

class QAbstractButton;
class QWidget;

namespace velmora {

// A button that closes a dialog (OK, Cancel, ...) with what it does there.
struct DialogButton
{
    QAbstractButton *button;
    QDialogButtonBox::ButtonRole role;
};

// Moves a dialog's closing buttons from their row into a button box in the row's place, so that
// they stand in the order of the platform's dialogs (Cancel before OK on GNOME, after it on KDE
// and Windows: the style's SH_DialogButtonLayout, which the platform theme answers), each keeping
// its name, caption key and role; then settleButtonBox.
QDialogButtonBox *placeDialogButtons(QWidget *window, const QList<DialogButton> &buttons);

// For a window's button box: Tab reaches its buttons in the order they are shown (their Tab
// numbers trade places where the window has the program's Tab rule), the window's default button
// stays the design's (the box would make OK one, so that Return in any edit pressed it), Return
// presses the focused button (pressFocusedButtonOnReturn), and Return on a check box, radio button
// or closed choice list, or in any control of a group box, goes to the window's default button
// under every platform theme.
void settleButtonBox(QWidget *window, QDialogButtonBox *box);

// Return or Enter on a push or tool button of the window that has the focus presses that button,
// as Space does, whatever the window's default button. With onlyTabStops, only a button the
// window's Tab rule reaches (a Tab number, or a control it follows): the main window opens with
// the focus unseen on its first toolbar button, where a stray Return must start nothing.
void pressFocusedButtonOnReturn(QWidget *window, bool onlyTabStops = false);

// Ctrl+Return and Ctrl+Enter press ok from anywhere in the window while it is enabled, with the
// checks ok makes; a memo keeps plain Return for its new lines.
void pressOnControlReturn(QWidget *window, QAbstractButton *ok);

} // namespace velmora
