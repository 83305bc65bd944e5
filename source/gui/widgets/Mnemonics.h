#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace velmora {

// On a menu item or button that shows an action's caption: the language pass leaves its text to
// the action, whatever its own "tag" says, and the button keeps the action's access key.
inline constexpr char kFollowsActionProperty[] = "followsAction";

// A caption as a menu or button shows it without an access key: "&" stands for itself.
QString escapedMenuText(const QString &text);

// The caption a menu text shows, its access-key marker taken out ("Save &as" → "Save as",
// "A && B" → "A & B").
QString plainMenuText(const QString &text);

// The captions of one menu, each with an access key no other one of them has: the first letter
// of the caption if free, else the first letter of another word, else any other letter; plain
// ASCII letters and digits before other letters. Earlier captions choose first; a caption left
// without a free letter takes one from an earlier caption that can change to another of its own,
// else keeps none. "&" in a caption stands for itself.
QStringList withMnemonics(const QStringList &captions);

// Whether the object's text carries an access key that assignMnemonics gives: a button's, or a
// label's that names a control (has a buddy). Its caption is its text without the marker.
bool takesAccessKey(const QObject *object);

// Gives the items of every menu bar and menu of the window (its pop-up menus included, Qt's own
// menus not) access keys unique within their menu, from their captions as they are; visible
// items choose before hidden ones. Then the window's buttons and the labels that name a control
// get access keys unique among what shows at once: the menu bar's, the controls outside tab
// pages and those of one page of each tab control; a button that shows an action's caption
// keeps the action's key. Sets only texts that change.
void assignMnemonics(QWidget *window);

} // namespace velmora
