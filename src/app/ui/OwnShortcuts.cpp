#include "app/ui/OwnShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* findIn(const QList<QAction*>& actions, const QKeySequence& keys)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findIn(sub->actions(), keys))
                return found;
        } else if (a->shortcut() == keys) {
            return a;
        }
    }
    return nullptr;
}

QMenuBar* barOf(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return qobject_cast<QMenuBar*>(main->menuWidget()); // menuBar() would make one
    if (QLayout* layout = window->layout())
        return qobject_cast<QMenuBar*>(layout->menuBar());
    return nullptr;
}

// The window whose bar Qt lets answer the keys typed in window: a floating
// window's owner. nullptr for any other window.
QWidget* sharingOwner(QWidget* window)
{
    if (window->windowType() != Qt::Tool || !window->parentWidget())
        return nullptr;
    return window->parentWidget()->window();
}

// The key runs something of the bar's: an item's key or a menu's Alt+letter.
// Quit counts as none, since it quits from every window.
bool binds(const QMenuBar* bar, const QKeySequence& keys)
{
    if (OwnShortcuts::titleForKeys(bar, keys))
        return true;
    const QAction* item = OwnShortcuts::itemForKeys(bar, keys);
    return item && item->menuRole() != QAction::QuitRole;
}

// As its Alt+letter opens it: the menu shown, its first item lit.
void openMenu(QMenuBar* bar, QAction* title)
{
    bar->setActiveAction(title);
    if (QMenu* menu = title->menu()) {
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                menu->setActiveAction(a);
                break;
            }
        }
    }
}

// Keys typed in a floating window that its owner's bar binds: the window's
// own bar answers them if it binds them too (its item keys through the
// window's OwnShortcuts, its Alt+letters here), and nothing runs otherwise.
// Taking the override keeps both bars out of Qt's shortcut map for the key.
class OwnerBarKeys : public QObject {
public:
    explicit OwnerBarKeys(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride)
            return takeOverride(widget, key);
        if (!m_armed || widget->window() != m_armed->window || m_armed->keys != key->keyCombination())
            return false;
        const Armed armed = *m_armed;
        m_armed.reset();
        key->accept();
        if (armed.bar && armed.title)
            openMenu(armed.bar, armed.title);
        return true;
    }

private:
    bool takeOverride(QWidget* window, QKeyEvent* key)
    {
        m_armed.reset();
        // Only once no child in the window took the override for itself.
        if (!window->isWindow())
            return false;
        QWidget* owner = sharingOwner(window);
        QMenuBar* ownerBar = owner ? barOf(owner) : nullptr;
        const QKeySequence keys(key->keyCombination());
        if (!ownerBar || !binds(ownerBar, keys))
            return false;
        QMenuBar* own = barOf(window);
        // An item key of the window's own bar is its OwnShortcuts' to run.
        if (OwnShortcuts::itemForKeys(own, keys))
            return false;
        key->accept();
        m_armed = Armed{window, key->keyCombination(), own, OwnShortcuts::titleForKeys(own, keys)};
        return true;
    }

    struct Armed {
        QPointer<QWidget> window;
        QKeyCombination keys;
        QPointer<QMenuBar> bar;
        QPointer<QAction> title; // the own bar's menu to open; none: nothing runs
    };
    std::optional<Armed> m_armed;
};

} // namespace

OwnShortcuts* OwnShortcuts::install(QWidget* window, QMenuBar* bar)
{
    if (!window || !bar)
        return nullptr;
    keepBarsToTheirWindows();
    if (auto* existing = window->findChild<OwnShortcuts*>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->m_bar = bar;
        return existing;
    }
    return new OwnShortcuts(window, bar);
}

void OwnShortcuts::keepBarsToTheirWindows()
{
    static QPointer<OwnerBarKeys> keys;
    if (qApp && !keys)
        keys = new OwnerBarKeys(qApp);
}

QAction* OwnShortcuts::itemForKeys(const QMenuBar* bar, const QKeySequence& keys)
{
    if (!bar || keys.isEmpty())
        return nullptr;
    return findIn(bar->actions(), keys);
}

QAction* OwnShortcuts::titleForKeys(const QMenuBar* bar, const QKeySequence& keys)
{
    if (!bar || keys.isEmpty())
        return nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->isVisible() && QKeySequence::mnemonic(a->text()) == keys)
            return a;
    return nullptr;
}

OwnShortcuts::OwnShortcuts(QWidget* window, QMenuBar* bar)
    : QObject(window), m_window(window), m_bar(bar)
{
    // The key press goes to the focused child first; an application filter
    // sees it there, and sees the override again as it reaches the window.
    qApp->installEventFilter(this);
}

OwnShortcuts::~OwnShortcuts()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QAction* OwnShortcuts::ownItem(const QKeyEvent* key) const
{
    // Bars bind no bare keys; Shift+R and Shift+T are bound, so Shift counts.
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        return nullptr;
    return itemForKeys(m_bar, QKeySequence(key->keyCombination()));
}

bool OwnShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Only once no child in the window took the override for itself.
        if (watched != m_window || !ownItem(key))
            return false;
        key->accept();
        m_armed = key->keyCombination();
        return true;
    }
    if (!m_armed || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    const bool same = *m_armed == key->keyCombination();
    m_armed.reset();
    QAction* item = same ? ownItem(key) : nullptr;
    if (!item)
        return false;
    key->accept();
    if (item->isEnabled())
        item->trigger();
    return true;
}
