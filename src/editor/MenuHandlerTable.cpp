/*
 * Keeps menu handlers by name, each with an optional readiness test, and tells listeners after
 * every change to the table. A bar calls answers() to decide whether an item is enabled and run()
 * to fire it. The check marks and the main window's table are function-local statics, built on
 * first use and shared by every bar.
 */
#include "editor/MenuHandlerTable.h"

#include <set>
#include <vector>

void MenuHandlerTable::add(const QByteArray& name, Handler handler, Ready ready)
{
    // An empty handler is ignored without a notice, so any earlier entry under that name stays.
    if (!handler)
        return;
    // Replacing an existing name also notifies listeners.
    m_entries[name] = Entry{std::move(handler), std::move(ready)};
    m_notifier.notify();
}

void MenuHandlerTable::remove(const QByteArray& name)
{
    // Listeners are told only when an entry was actually removed.
    if (m_entries.erase(name))
        m_notifier.notify();
}

void MenuHandlerTable::clear()
{
    m_entries.clear();
    m_notifier.notify();
}

bool MenuHandlerTable::answers(const QByteArray& name) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return false;
    // An entry without a readiness test always answers.
    return !it->second.ready || it->second.ready();
}

bool MenuHandlerTable::run(const QByteArray& name) const
{
    if (!answers(name))
        return false;
    // A copy: the handler may change the table (a window registering itself).
    const Handler h = m_entries.at(name).handler;
    h();
    return true;
}

int ChangeNotifier::listen(std::function<void()> onChange)
{
    // Ids start at 1 and only grow, so an id is never reused.
    const int id = m_nextId++;
    m_listeners[id] = std::move(onChange);
    return id;
}

void ChangeNotifier::unlisten(int id)
{
    m_listeners.erase(id);
}

void ChangeNotifier::notify() const
{
    // Ids are copied first so a listener can unlisten itself or others while being told. Removed
    // listeners are skipped, and ones added during the call wait for the next notice.
    std::vector<int> ids;
    for (const auto& [id, f] : m_listeners)
        ids.push_back(id);
    for (int id : ids) {
        const auto it = m_listeners.find(id);
        if (it != m_listeners.end() && it->second)
            it->second();
    }
}

namespace MenuLMainItems {

namespace {
std::set<QByteArray>& checks()
{
    static std::set<QByteArray> s;
    return s;
}
ChangeNotifier& checkNotices()
{
    static ChangeNotifier n;
    return n;
}
} // namespace

MenuHandlerTable& LMainHandlers()
{
    static MenuHandlerTable t;
    return t;
}

bool isChecked(const QByteArray& name)
{
    return checks().count(name) > 0;
}

void setChecked(const QByteArray& name, bool on)
{
    // An unchanged mark returns early, so no notice is sent.
    if (on == isChecked(name))
        return;
    if (on)
        checks().insert(name);
    else
        checks().erase(name);
    checkNotices().notify();
}

int listenChecks(std::function<void()> onChange)
{
    return checkNotices().listen(std::move(onChange));
}

void unlistenChecks(int id)
{
    checkNotices().unlisten(id);
}

void clearChecks()
{
    // Listeners are notified even if no mark was set.
    checks().clear();
    checkNotices().notify();
}

} // namespace MenuLMainItems
