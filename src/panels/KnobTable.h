#pragma once

// The knobs of one panel by parameter number (a panel's ParNSH with its
// PNSHon flags). Numbers are sparse and may be virtual ones such as 222, so
// the table is a map rather than a fixed array.

#include "panels/KnobValue.h"

#include <map>
#include <memory>

class KnobTable {
public:
    template <typename T>
    T& create(int i)
    {
        auto knob = std::make_unique<T>();
        T& ref = *knob;
        m_knobs[i] = std::move(knob);
        return ref;
    }

    // The knob at i, or nullptr where the panel made none.
    KnobValue* at(int i) const
    {
        const auto it = m_knobs.find(i);
        return it == m_knobs.end() ? nullptr : it->second.get();
    }

    // Whether the hit test looks at i.
    void setOn(int i, bool on) { m_on[i] = on; }
    bool on(int i) const
    {
        const auto it = m_on.find(i);
        return it != m_on.end() && it->second;
    }

    // First knob in first..last (ascending, flagged ones only) whose box holds
    // (x, y); -1 when none does.
    int FindIndex(int x, int y, int first, int last) const;

private:
    std::map<int, std::unique_ptr<KnobValue>> m_knobs;
    std::map<int, bool> m_on;
};
