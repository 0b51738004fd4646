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

// A tool window shares its owner's activation, so the main window's bar
// answers keys typed in it as well; where both bars bind a key, Qt runs
// neither. Installed on a window with its own bar, this makes that bar's keys
// the window's: their shortcut override is taken, and the key itself runs the
// item. Keys the bar does not bind stay with the shortcut map, so the main
// bar's other keys keep working from the window.
// A child that takes a key for itself (a text field's Ctrl+C) keeps it.
// The key of a greyed item runs nothing at all: a greyed item is one the
// window in front does not answer, and its key must not reach the same
// command on another window's bar (Paste with nothing copied must not paste a
// preset into the main window; Ctrl+B in the filter sequencer must not open
// the drum beat editor).
class OwnShortcuts : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window; one per window.
    static OwnShortcuts* install(QWidget* window, QMenuBar* bar);
    // The bar's item whose shortcut is keys (enabled or not), nullptr for none.
    static QAction* itemForKeys(const QMenuBar* bar, const QKeySequence& keys);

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
