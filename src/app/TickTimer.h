#pragma once

// A timer that windows create through a replaceable factory, so that tests can
// run timed sequences (the splash) on a fake clock instead of waiting.

#include <functional>
#include <memory>

class TickTimer {
public:
    using Factory = std::function<std::unique_ptr<TickTimer>()>;

    virtual ~TickTimer() = default;
    // Starts (or restarts) the timer: every periodMs when repeating, else once.
    virtual void start(int periodMs, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // Called on each tick.
    std::function<void()> onTick;

    // A new timer from the installed factory; a Qt timer when none is installed.
    static std::unique_ptr<TickTimer> create();
    static void setFactory(Factory factory);
};
