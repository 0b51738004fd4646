#pragma once

#include "protocol/ViewSlot.h"

// The bank transmit window: one write acknowledge, one step.
class M_TRNView {
public:
    virtual ~M_TRNView() = default;
    virtual void TransmitVxt() {}
};

using M_TRNSlot = ViewSlot<M_TRNView>;
