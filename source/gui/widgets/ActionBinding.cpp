/*
 * Mirrors an action onto a menu item or tool button. A follow lambda copies the caption, enabled
 * state and icon once at bind time and again on each changed signal, and triggering the item or
 * clicking the button triggers the action. Both overloads mark the item with
 * kFollowsActionProperty. The menu item's shortcut is copied once only.
 */
#include "widgets/ActionBinding.h"

#include "widgets/Mnemonics.h"

#include <QAction>
#include <QToolButton>

namespace velmora {

void bindToAction(QAction *item, QAction *action)
{
    item->setProperty(kFollowsActionProperty, true);
    const auto follow = [item, action] {
        // Compared without access-key marks, so a menu item keeps its own mnemonic while the
        // caption's words match.
        if (plainMenuText(item->text()) != plainMenuText(action->text()))
            item->setText(action->text());
        item->setEnabled(action->isEnabled());
        if (!action->icon().isNull())
            item->setIcon(action->icon());
    };
    follow();
    item->setShortcut(action->shortcut());
    QObject::connect(action, &QAction::changed, item, follow);
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
}

void bindToAction(QToolButton *button, QAction *action)
{
    button->setProperty(kFollowsActionProperty, true);
    const auto follow = [button, action] {
        if (button->text() != action->text())
            button->setText(action->text());
        button->setToolTip(plainMenuText(action->text()));
        button->setEnabled(action->isEnabled());
        button->setIcon(action->icon());
    };
    follow();
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
}

} // namespace velmora
