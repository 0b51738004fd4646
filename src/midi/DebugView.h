#pragma once

#include "protocol/A____A.h"
#include "protocol/ViewSlot.h"

#include <QByteArray>

// The SysEx traffic monitor, as the senders and the dispatcher write it.
// Reaching it creates the window and shows it (the widget layer registers the
// factory); closing the window discards it with its log.
class DebugView {
public:
    virtual ~DebugView() = default;
    // A line for a received message (and for the local echo fed to ourselves).
    virtual void PrintXR(const QByteArray& msg) = 0;
    // A line for a sent message.
    virtual void PrintXS(const QByteArray& msg) = 0;
    // Shows the monitor in front (when the user switches logging on).
    virtual void bringToFront() {}
};

using DebugSlot = ViewSlot<DebugView>;

// The logging calls: nothing is logged, and no window made, while the
// monitor's switch A____A::DebugOn is off.
namespace DebugLog {

inline void rec(const QByteArray& msg)
{
    if (A____A::DebugOn)
        if (auto* v = DebugSlot::get())
            v->PrintXR(msg);
}

inline void trn(const QByteArray& msg)
{
    if (A____A::DebugOn)
        if (auto* v = DebugSlot::get())
            v->PrintXS(msg);
}

} // namespace DebugLog
