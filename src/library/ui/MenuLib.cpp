/*
 * Builds the library window's menu bar from the MenuLibItems table. Each titled top-level item
 * becomes a menu, its separators are kept, and each command becomes an action that runs its name
 * through the handler table. Actions and menus are stored by name for item() and menu(). Enabled
 * states are recomputed at construction, whenever a menu is about to show, and whenever the table
 * notifies its listener; the destructor removes that listener.
 */
#include "library/ui/MenuLib.h"

#include "editor/MenuHandlerTable.h"
#include "library/MenuLibItems.h"

#include <QKeySequence>
#include <QMenu>

using MenuLibItems::Kind;

MenuLib::MenuLib(MenuHandlerTable* table, QWidget* parent) : QMenuBar(parent), m_table(table)
{
    setObjectName("MenuLib");
    // This bar belongs to its window, also where menus usually share one bar.
    setNativeMenuBar(false);
    // An empty parent name yields the top-level entries.
    for (const MenuLibItems::Item* top : MenuLibItems::childrenOf(QByteArray())) {
        if (top->kind != Kind::Title)
            continue; // the two top-level menus without text
        QMenu* m = addMenu(QString::fromLatin1(top->text));
        m->setObjectName(top->name);
        m_menus.insert(top->name, m);
        connect(m, &QMenu::aboutToShow, this, &MenuLib::refreshEnabled);
        for (const MenuLibItems::Item* it : MenuLibItems::childrenOf(top->name)) {
            if (it->kind == Kind::Separator) {
                QAction* sep = m->addSeparator();
                sep->setObjectName(it->name);
                m_items.insert(it->name, sep);
                continue;
            }
            if (it->kind != Kind::Command)
                continue; // an empty row would only look broken
            const QByteArray name = it->name;
            QAction* a = m->addAction(QString::fromLatin1(it->text));
            a->setObjectName(it->name);
            // NoRole stops Qt from moving an item, such as Exit, to another menu by its text.
            a->setMenuRole(QAction::NoRole);
            // An empty shortcut string, whose first character is the terminator, gets no shortcut.
            if (*it->shortcut)
                a->setShortcut(QKeySequence(MenuLMainItems::portableShortcut(it->shortcut),
                                            QKeySequence::PortableText));
            a->setShortcutContext(Qt::WindowShortcut);
            // Captures the name by value, so the action still finds its handler after the item
            // loop ends.
            connect(a, &QAction::triggered, this, [this, name] {
                if (m_table)
                    m_table->run(name);
            });
            m_items.insert(name, a);
        }
    }
    if (m_table)
        m_listener = m_table->listen([this] { refreshEnabled(); });
    refreshEnabled();
}

MenuLib::~MenuLib()
{
    if (m_table)
        m_table->unlisten(m_listener);
}

void MenuLib::refreshEnabled()
{
    // Walks the whole table; item() returns null for commands that were never built, and those are
    // skipped.
    for (const MenuLibItems::Item& it : MenuLibItems::items())
        if (it.kind == Kind::Command)
            if (QAction* a = item(it.name))
                a->setEnabled(m_table && m_table->answers(it.name));
}
