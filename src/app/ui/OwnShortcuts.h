#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenuBar;
class QWidget;

// A menu bar's keys belong to its own window.
//
// Qt lets a floating (tool) window share its owner's activation: the owner's
// bar answers keys typed in it, item keys and Alt+letter alike, so Shift+R in
// the pedal window would ask the unit for its preset, and where the floating
// window's own bar binds the same key Qt takes turns between the two bars.
// Typed in a floating window, a key of the owner's bar therefore runs nothing
// (keepBarsToTheirWindows); a key of the window's own bar runs its item or
// opens its menu, every time. The Quit item's key is left alone: it quits
// from every window.
//
// Installed on a window with its own bar, this makes that bar's item keys the
// window's: their shortcut override is taken, and the key itself runs the
// item. A child that takes a key for itself (a text field's Ctrl+C) keeps it.
// The key of a greyed item runs nothing at all: a greyed item is one the
// window in front does not answer, and its key must not reach the same
// command on another window's bar (Paste with nothing copied must not paste a
// preset into the main window; Ctrl+B in the filter sequencer must not open
// the drum beat editor).
class OwnShortcuts : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window; one per window. Also keeps every bar's
    // keys to its window from then on.
    static OwnShortcuts* install(QWidget* window, QMenuBar* bar);
    // Once per application; every bar asks for it.
    static void keepBarsToTheirWindows();
    // The bar's item whose shortcut is keys (enabled or not), nullptr for none.
    static QAction* itemForKeys(const QMenuBar* bar, const QKeySequence& keys);
    // The bar's menu title whose Alt+letter is keys, nullptr for none.
    static QAction* titleForKeys(const QMenuBar* bar, const QKeySequence& keys);

    ~OwnShortcuts() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OwnShortcuts(QWidget* window, QMenuBar* bar);
    QAction* ownItem(const QKeyEvent* key) const;

    QWidget* m_window;
    QPointer<QMenuBar> m_bar;
    // The key whose override this window took: its key press runs the item
    // wherever in the window it lands first (before a list's own Copy).
    std::optional<QKeyCombination> m_armed;
};
