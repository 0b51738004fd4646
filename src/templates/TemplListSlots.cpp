/*
 * Keeps one table of ten slots, one per template kind, each holding the registered view and an
 * optional factory. A kind outside 0..9 reaches no slot, so such calls do nothing or give nullptr
 * or false.
 */
#include "templates/TemplListView.h"

#include <array>

namespace TemplListSlots {

namespace {

struct Slot {
    TemplListView* view = nullptr;
    std::function<TemplListView*()> factory;
};

// Kinds 0..9; only 0, 1, 2, 3 and 9 ever get a window.
std::array<Slot, 10>& slotTable()
{
    static std::array<Slot, 10> s;
    return s;
}

Slot* slotOf(int kind)
{
    return kind >= 0 && kind < 10 ? &slotTable()[size_t(kind)] : nullptr;
}

} // namespace

TemplListView* peek(int kind)
{
    Slot* s = slotOf(kind);
    return s ? s->view : nullptr;
}

TemplListView* get(int kind)
{
    Slot* s = slotOf(kind);
    if (!s)
        return nullptr;
    // A view is built only when none is registered, and the result is stored so later calls return
    // it.
    if (!s->view && s->factory)
        s->view = s->factory();
    return s->view;
}

bool available(int kind)
{
    Slot* s = slotOf(kind);
    // True when a view is registered or can be built.
    return s && (s->view || s->factory);
}

void set(int kind, TemplListView* view)
{
    if (Slot* s = slotOf(kind))
        s->view = view;
}

void clear(int kind, TemplListView* view)
{
    // The slot is cleared only if it holds this view, so an older window that closes cannot
    // unregister a newer one of the same kind.
    if (Slot* s = slotOf(kind); s && s->view == view)
        s->view = nullptr;
}

void setFactory(int kind, std::function<TemplListView*()> factory)
{
    if (Slot* s = slotOf(kind))
        s->factory = std::move(factory);
}

} // namespace TemplListSlots
