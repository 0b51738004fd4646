#include "app/ui/PopMenu.h"

#include "app/ui/UiFont.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace PopMenu {

void fill(QMenu& menu, const QList<QByteArray>& items)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromLatin1(items[i]));
        a->setData(i);
    }
}

int answerOf(const QAction* action)
{
    if (!action || action->isSeparator())
        return -1;
    bool ok = false;
    const int i = action->data().toInt(&ok);
    return ok ? i : -1;
}

int exec(const QList<QByteArray>& items, int dx, int dy)
{
    QMenu menu;
    menu.setFont(UiFont::system(13));
    fill(menu, items);
    return answerOf(menu.exec(QCursor::pos() + QPoint(dx, dy)));
}

} // namespace PopMenu
