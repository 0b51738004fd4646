#pragma once

// The handlers a window registers for menu items, by item name. An item of a
// bar is enabled exactly while the window in front answers its name: it has a
// handler for it, and that handler is ready (the window or service behind it
// exists). Bars listen for changes so that an item comes alive as soon as its
// handler does.

#include <QByteArray>

#include <functional>
#include <map>

// A list of callbacks told of a change; a listener may leave while being told.
class ChangeNotifier {
public:
    int listen(std::function<void()> onChange);
    void unlisten(int id);
    void notify() const;

private:
    std::map<int, std::function<void()>> m_listeners;
    int m_nextId = 1;
};

class MenuHandlerTable {
public:
    using Handler = std::function<void()>;
    using Ready = std::function<bool()>;

    // Registers (or replaces) the handler of name. Without a readiness test
    // the handler is always ready.
    void add(const QByteArray& name, Handler handler, Ready ready = {});
    void remove(const QByteArray& name);
    void clear();

    // Registered and ready.
    bool answers(const QByteArray& name) const;
    // Runs the handler when the name is answered; false when it is not.
    bool run(const QByteArray& name) const;

    // Called after every change of the table; the id removes the listener.
    int listen(std::function<void()> onChange) { return m_notifier.listen(std::move(onChange)); }
    void unlisten(int id) { m_notifier.unlisten(id); }

private:

    struct Entry {
        Handler handler;
        Ready ready;
    };
    std::map<QByteArray, Entry> m_entries;
    ChangeNotifier m_notifier;
};

namespace MenuLMainItems {

// The main window's handlers. Subsystems whose windows the bar opens register
// theirs here under the item's name when they start.
MenuHandlerTable& LMainHandlers();

// Check marks are a property of the bar's items, so every bar shows the same.
bool isChecked(const QByteArray& name);
void setChecked(const QByteArray& name, bool on);
int listenChecks(std::function<void()> onChange);
void unlistenChecks(int id);
void clearChecks();

} // namespace MenuLMainItems
