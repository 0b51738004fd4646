#pragma once

#include <QByteArray>
#include <QMap>
#include <QMenuBar>

class MenuHandlerTable;

// The library window's menu bar, built from its item table. An item is
// enabled while the window's handler table answers its name; items without
// text are left out. Shortcuts act while the library window is active.
class MenuLib : public QMenuBar {
    Q_OBJECT
public:
    MenuLib(MenuHandlerTable* table, QWidget* parent);
    ~MenuLib() override;

    QAction* item(const QByteArray& name) const { return m_items.value(name, nullptr); }
    QMenu* menu(const QByteArray& name) const { return m_menus.value(name, nullptr); }
    void refreshEnabled();

private:
    MenuHandlerTable* m_table;
    QMap<QByteArray, QAction*> m_items;
    QMap<QByteArray, QMenu*> m_menus;
    int m_listener = 0;
};
