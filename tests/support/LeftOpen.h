#pragma once

// The transfer windows a test opens delete themselves when they close. A
// failed check can stop a test before that, and the window would live on
// to the end of the program: the leak checker of scripts/sanitize then fails
// the whole program, even when the test passed on its xrun rerun. A test
// hands such windows to this, which deletes those still there at clear()
// or when it goes.

#include <QPointer>
#include <QWidget>

#include <vector>

class LeftOpen {
public:
    LeftOpen() = default;
    LeftOpen(const LeftOpen&) = delete;
    LeftOpen& operator=(const LeftOpen&) = delete;
    ~LeftOpen();

    template <class Window>
    Window* add(Window* window)
    {
        m_windows.emplace_back(window);
        return window;
    }
    void clear();

private:
    std::vector<QPointer<QWidget>> m_windows;
};
