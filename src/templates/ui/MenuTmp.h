#pragma once

#include <QByteArray>
#include <QMap>
#include <QMenuBar>

class MenuHandlerTable;

// The template windows' menu bar, built from its item table. Each window
// answers the items by name through its own handler table; the shortcuts
// belong to that window alone.
class MenuTmp : public QMenuBar {
    Q_OBJECT
public:
    MenuTmp(MenuHandlerTable* table, QWidget* parent);

    QAction* item(const QByteArray& name) const { return m_items.value(name, nullptr); }
    QMenu* menu(const QByteArray& name) const { return m_menus.value(name, nullptr); }

private:
    MenuHandlerTable* m_table;
    QMap<QByteArray, QAction*> m_items;
    QMap<QByteArray, QMenu*> m_menus;
};
