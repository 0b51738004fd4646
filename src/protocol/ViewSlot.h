#pragma once

#include <functional>

// Core code reaches windows through small view interfaces. A window registers
// itself when it is created; tests register recording fakes. Where reaching a
// window creates it (hidden), the widget layer registers a factory.
template <typename V>
class ViewSlot {
public:
    // The registered view, creating it through the factory when there is one.
    static V* get()
    {
        if (!s_view && s_factory)
            s_view = s_factory();
        return s_view;
    }
    // The registered view, or nullptr; never creates one.
    static V* peek() { return s_view; }
    // Whether get() can give a view: one is registered or can be made.
    static bool available() { return s_view || s_factory; }
    static void set(V* view) { s_view = view; }
    static void clear(V* view)
    {
        if (s_view == view)
            s_view = nullptr;
    }
    static void setFactory(std::function<V*()> factory) { s_factory = std::move(factory); }

private:
    static inline V* s_view = nullptr;
    static inline std::function<V*()> s_factory;
};
