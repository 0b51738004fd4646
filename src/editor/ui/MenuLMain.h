#pragma once

#include "editor/MenuLMainItems.h"

#include <QByteArray>
#include <QMenuBar>

#include <vector>

class LMain;
class MenuHandlerTable;

// The main menu bar. One builder makes a bar with the same menus for every
// window that installs it; each bar asks its window's handler table which
// items are enabled and runs the handlers by item name. A window without a
// table answers nothing, so all its items are disabled.
class MenuLMain : public QMenuBar {
    Q_OBJECT
public:
    // items: the bar's table; the main bar's when none is given.
    explicit MenuLMain(MenuHandlerTable* table, QWidget* parent = nullptr,
                       const std::vector<MenuLMainItems::Item>* items = nullptr);
    ~MenuLMain() override;

    // The item of that name (separators and placeholders included), or nullptr.
    QAction* item(const QByteArray& name) const;
    // The menu of a title or submenu header, or nullptr.
    QMenu* menu(const QByteArray& name) const;

    // Enables each item whose name the table answers now.
    void refreshEnabled();

    // Builds a bar and makes it the window's menu bar. The filter-sequencer
    // and hidden-parameter windows pass no table.
    static MenuLMain* installOn(QWidget* window, MenuHandlerTable* table,
                                const std::vector<MenuLMainItems::Item>* items = nullptr);
    // The main window's bar: registers the window's handlers and what the
    // commands need of it, and builds the bar for it to install.
    static MenuLMain* forMain(LMain* window);
    // Start-up: the main window builds its bar with forMain, typed keys and
    // the key commands reach the unit's switches.
    static void registerWithMain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    const MenuLMainItems::Item* findItem(const QByteArray& name) const;
    std::vector<const MenuLMainItems::Item*> children(const QByteArray& parent) const;
    void addChildren(QMenu* menu, const QByteArray& parent);
    QAction* makeItem(const QByteArray& name);
    void refreshChecks();

    MenuHandlerTable* m_table;
    const std::vector<MenuLMainItems::Item>* m_itemTable;
    QMap<QByteArray, QAction*> m_items;
    QMap<QByteArray, QMenu*> m_menus;
    int m_tableListener = 0;
    int m_checkListener = 0;
};
