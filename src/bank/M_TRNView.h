#pragma once

#include "protocol/ViewSlot.h"

// The bank transmit window: one write acknowledge, one step.
class M_TRNView {
public:
    virtual ~M_TRNView() = default;
    virtual void TransmitVxt() = 0;
    // Converter mode: 100 slots a pass (set before ShowModal).
    virtual void setV3A(bool on) = 0;
    // Shows the window as a modal dialog; it sets itself up from Receive_TYPE.
    virtual void ShowModal() = 0;
};

using M_TRNSlot = ViewSlot<M_TRNView>;
