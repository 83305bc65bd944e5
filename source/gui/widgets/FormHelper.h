#pragma once

#include <QObject>

class QLayout;
class QLineEdit;
class QWidget;

namespace velmora {

// Dynamic properties the window designs carry on their widgets, actions and menus.
inline constexpr char kTagProperty[] = "tag";                 // the text key of a caption; 0: not translated
// The text key of a control's tooltip and accessible name, for a control that shows no words.
inline constexpr char kHintProperty[] = "hint";
// The place in the Tab order (the name is the window designs'; no help reads it). A control the
// design numbers 0 is where the order starts; one without the property is not in the order. On a
// frame: the frame's controls follow the control of that number, in their design order. The main
// window's tab pages carry old help numbers in it too: a page never takes the focus and a control
// without a number of its own does not take its page's, so they place nothing.
inline constexpr char kHelpContextProperty[] = "helpContext";
// On a control without a number of its own (the button beside an edit): the name of the control
// it follows in the Tab order.
inline constexpr char kTabAfterProperty[] = "tabAfter";
// The design placement of a window: "poMainFormCenter" or "poOwnerFormCenter"; anything else
// leaves the window where it is.
inline constexpr char kPositionProperty[] = "position";

int tagOf(const QObject *object);
int helpContextOf(const QObject *object);

// A frame is a group of controls embedded in windows as one piece (the colour frame, the cookie
// frame, ...): the Tab rule and the localisation of all windows do not look inside it.
void markAsFrame(QWidget *frame);
bool isFrame(const QObject *object);

// A field name is a valid script name: a letter or "_" first, then letters, digits and "_"
// (ASCII letters only).
bool isFieldName(const QString &text);

// The name filter of the field dialogs' name edits: what the user types or pastes must keep to
// the characters of a name, with a letter or "_" when it goes to the start; deleting always
// passes, and a loaded name is not touched. The dialog's OK check judges the whole name. A
// refused addition shows below the edit (the label "lblNameHint"): which character was left out
// and the rule it broke, until hideNameHint.
void installNameFilter(QLineEdit *edit);
void hideNameHint(QLineEdit *edit);
// The text of that hint for an addition the rule refuses: its first character that breaks the
// rule; empty when none does.
QString refusedNameCharacter(QStringView addition, bool atStart);

// The layout, layout itself or one nested in it, that holds the widget directly; null when none.
QLayout *layoutHolding(QLayout *layout, const QWidget *widget);

} // namespace velmora

// Window helpers shared by the program's windows.
class TFormHelper
{
public:
    TFormHelper() = delete;

    // Centres the window over the main window or its owner window, as its design placement says.
    static void UpdateFormPosition(QWidget *window);
    // The Tab key's step in a window that numbers its Tab order (the helpContext numbers, see
    // kHelpContextProperty): gives the focus to the window's control with the next larger number
    // above tabOrder; among controls with that number the last in the design. Controls that cannot
    // take the focus (hidden, disabled, or not reached by Tab) are passed by, and so are controls inside
    // a frame without a number. When no control above can take the focus, the order starts again
    // at the smallest number that can.
    static void DoTabHandlingXE(QWidget *window, int tabOrder);
    // Gives the focus to the first control of the Tab order that can take it (the numbered order
    // where the window has one, else the window's own), shown as a focus the keyboard moved.
    static void focusStart(QWidget *window);
    // Every showing of the window starts on the first page of its tab controls, the focus on its
    // first control (focusStart), whatever the last use left focused.
    static void startAtFirstControl(QWidget *window);

    // Tab in this window follows DoTabHandlingXE instead of the usual tab order, starting from the
    // focused control's place, and Shift+Tab goes the same order back (before the first control
    // to the last); Control with Tab, Page Down or Page Up switches the tabs of the tab control.
    static void installTabHandling(QWidget *window);

    // The window that "poMainFormCenter" centres on.
    static void setMainForm(QWidget *window);
    static QWidget *mainForm();

    // Half of a whole number, a half rounded to the even neighbour (5 gives 2, 7 gives 4).
    static int halfToEven(int value);
};
