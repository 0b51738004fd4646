#include "app/ui/OwnShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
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

} // namespace

OwnShortcuts* OwnShortcuts::install(QWidget* window, QMenuBar* bar)
{
    if (!window || !bar)
        return nullptr;
    if (auto* existing = window->findChild<OwnShortcuts*>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->m_bar = bar;
        return existing;
    }
    return new OwnShortcuts(window, bar);
}

QAction* OwnShortcuts::itemForKeys(const QMenuBar* bar, const QKeySequence& keys)
{
    if (!bar || keys.isEmpty())
        return nullptr;
    return findIn(bar->actions(), keys);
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
