#pragma once

// A stand-in for the main window another window belongs to: a window
// carrying the main menu bar, whose items count their runs (Quit runs
// App::Quit, which only raises App::Quitting when no event loop runs). The
// other window is handed to it, shown and made the active window, so the
// window shortcuts are live as in the program: Qt lets a floating (tool)
// window share the owner bar's keys, a document window of its own not.

#include "editor/MenuHandlerTable.h"

#include <QByteArray>
#include <QKeyCombination>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

class MenuLMain;

class ToolOwner {
public:
    ToolOwner();
    ~ToolOwner();
    ToolOwner(const ToolOwner&) = delete;
    ToolOwner& operator=(const ToolOwner&) = delete;

    // Makes tool a window of the owner, shows both and activates tool;
    // false when the platform did not activate it.
    bool adopt(QWidget* tool);
    // Presses and releases keys on to (the active window's focus widget when
    // null) as the platform delivers a typed key; a letter key carries its
    // letter as text, upper case with Shift.
    static void press(QKeyCombination keys, QWidget* to = nullptr);

    int runs(const QByteArray& item) const { return m_runs.value(item); }
    MenuLMain* bar() const { return m_bar; }
    QMainWindow& window() { return m_window; }

private:
    MenuHandlerTable m_table;
    QMainWindow m_window;
    MenuLMain* m_bar = nullptr;
    QMap<QByteArray, int> m_runs;
    QPointer<QWidget> m_tool;
    QPointer<QWidget> m_toolParent;
};

class QAction;

// How often item ran while keys were pressed on the active window.
int runsOnKeys(QAction* item, QKeyCombination keys, QWidget* to = nullptr);
