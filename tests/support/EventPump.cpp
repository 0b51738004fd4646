/*
 * Polls a predicate and runs pending Qt events between checks, until it holds or the steady-clock
 * deadline passes.
 */
#include "support/EventPump.h"

#include <QCoreApplication>
#include <QThread>

namespace EventPump {

bool until(const std::function<bool()>& pred, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The predicate is checked before the clock, so a condition that already holds returns true
    // even with a zero timeout.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        // The 1 ms sleep keeps an idle wait from spinning a core.
        QThread::msleep(1);
    }
    return true;
}

} // namespace EventPump
