#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The SysEx traffic monitor, as the receive dispatcher writes it.
class DebugView {
public:
    virtual ~DebugView() = default;
    // Adds one received-message line.
    virtual void PrintXR(const QByteArray& /*msg*/) {}
};

using DebugSlot = ViewSlot<DebugView>;
