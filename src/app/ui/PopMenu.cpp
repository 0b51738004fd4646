#include "app/ui/PopMenu.h"

#include "app/ui/UiFont.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

// Qt takes a "&" for a shortcut mark ("rise & fall" would show "rise _fall");
// the items come from tables, files and names, where "&" stands for itself.
QString shownAsWritten(const QByteArray& text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

namespace PopMenu {

void fill(QMenu& menu, const QList<QByteArray>& items)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(shownAsWritten(items[i]));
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
