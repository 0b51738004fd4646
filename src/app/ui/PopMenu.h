#pragma once

// The real pop-up menu behind Shell::PopMenu.

#include <QByteArray>
#include <QList>

class QAction;
class QMenu;

namespace PopMenu {

// One action per element, its text shown as written (a "&" is no shortcut
// mark), its data the element's index; "-" adds a separator.
void fill(QMenu& menu, const QList<QByteArray>& items);
// The element index behind an action, -1 for none or a separator.
int answerOf(const QAction* action);
// Pops the menu up modally at the mouse moved by (dx, dy).
int exec(const QList<QByteArray>& items, int dx, int dy);

} // namespace PopMenu
