#pragma once

// A transfer waits for one answer at a time. If it does not come within
// TimeoutMs the watch runs onStall once, so a lost answer stops the transfer
// visibly instead of leaving it waiting forever.

#include "app/TickTimer.h"

#include <functional>
#include <memory>

class AnswerWatch {
public:
    static constexpr int TimeoutMs = 5000;

    AnswerWatch();
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // Starts waiting for an answer of `kind` (any value the owner chooses).
    void expect(int kind);
    // True (once) when an answer of `kind` was awaited; the wait ends.
    bool take(int kind);
    // Stops waiting without an answer.
    void clear();
    bool waiting() const { return m_kind != 0; }
    int expected() const { return m_kind; }
    // The wait ran out: no answer is awaited any more until expect again.
    bool stalled() const { return m_stalled; }

    std::function<void()> onStall;

private:
    std::unique_ptr<TickTimer> m_timer;
    int m_kind = 0;
    bool m_stalled = false;
};
