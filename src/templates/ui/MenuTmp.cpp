/*
 * Builds a template window's menu bar from the flat MenuTmpItems list: each Title opens a new
 * menu, and the Separators and Commands after it go into that menu. Every entry is kept by name
 * for item(), and titles are also kept for menu(). A triggered command is passed by name to the
 * window's handler table.
 */
#include "templates/ui/MenuTmp.h"

#include "editor/MenuHandlerTable.h"
#include "templates/MenuTmpItems.h"

#include <QKeySequence>
#include <QMenu>

using MenuLMainItems::Kind;

MenuTmp::MenuTmp(MenuHandlerTable* table, QWidget* parent) : QMenuBar(parent), m_table(table)
{
    setObjectName("MenuTmp");
    // The bar lives in its window: no global menu bar takes it away.
    QMenu* current = nullptr;
    // Separators and commands that come before the first Title are dropped.
    for (const MenuLMainItems::Item& it : MenuTmpItems::items()) {
        const QByteArray name = it.name;
        switch (it.kind) {
        case Kind::Title:
            current = addMenu(QString::fromLatin1(it.text));
            current->setObjectName(name);
            m_menus.insert(name, current);
            m_items.insert(name, current->menuAction());
            break;
        case Kind::Separator:
            if (current)
                m_items.insert(name, current->addSeparator());
            break;
        case Kind::Command: {
            if (!current)
                break;
            QAction* a = current->addAction(QString::fromLatin1(it.text));
            a->setObjectName(name);
            // NoRole keeps Qt on macOS from moving the item into the application menu.
            a->setMenuRole(QAction::NoRole);
            if (*it.shortcut)
                a->setShortcut(QKeySequence(MenuLMainItems::portableShortcut(it.shortcut), QKeySequence::PortableText));
            a->setShortcutContext(Qt::WindowShortcut);
            // The name is captured by value. With a null table the item does nothing.
            connect(a, &QAction::triggered, this, [this, name] {
                if (m_table)
                    m_table->run(name);
            });
            m_items.insert(name, a);
            break;
        }
        default: break;
        }
    }
}
