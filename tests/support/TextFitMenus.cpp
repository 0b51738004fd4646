/*
 * Reports each visible, non-separator title of a menu bar and each visible item of its menus as a
 * Misfit. A title whose geometry is empty or leaves the bar is Outside. A title narrower than its
 * text is Cut. Each menu is prepared before its items are measured.
 */
#include "support/TextFit.h"

#include "support/TextFitShown.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace TextFit {

std::vector<Misfit> checkMenus(QMenuBar* bar)
{
    std::vector<Misfit> out;
    const auto add = [&out](const QWidget* w, const QString& what, const QString& text, Fault f, int need, int room) {
        Misfit m;
        m.control = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + what;
        m.text = text;
        m.fault = f;
        m.need = need;
        m.room = room;
        m.widget = w;
        out.push_back(m);
    };
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString title = withoutMnemonic(a->text());
        const QRect at = bar->actionGeometry(a);
        const int need = bar->fontMetrics().horizontalAdvance(title);
        if (at.isEmpty() || !bar->rect().contains(at))
            add(bar, " title", title, Fault::Outside, need, 0);
        else if (at.width() < need)
            add(bar, " title", title, Fault::Cut, need, at.width());
        QMenu* menu = a->menu();
        if (!menu)
            continue;
        // Emitting aboutToShow runs whatever is connected to the menu's opening, so items added
        // there are measured too; adjustSize then recomputes the item geometry.
        emit menu->aboutToShow();
        menu->adjustSize();
        for (QAction* item : menu->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            const QFontMetrics fm(item->font());
            const QString key = item->shortcut().toString(QKeySequence::NativeText);
            // The need is the text's advance plus, when a shortcut exists, a space and the
            // shortcut in native text; e.g. 60 + 35 = 95 pixels against a 90-pixel row is Cut.
            const int itemNeed = fm.horizontalAdvance(withoutMnemonic(item->text())) +
                                 (key.isEmpty() ? 0 : fm.horizontalAdvance(QLatin1Char(' ') + key));
            const int room = menu->actionGeometry(item).width();
            if (room < itemNeed)
                add(menu, " item", withoutMnemonic(item->text()), Fault::Cut, itemNeed, room);
        }
    }
    return out;
}

} // namespace TextFit
