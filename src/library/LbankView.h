#pragma once

#include "protocol/ViewSlot.h"

// The library window, as the drum-beat edit dump completes its Add Current.
class LbankView {
public:
    virtual ~LbankView() = default;
    // One entry in the current category from TARQ_PED and TARQ_SED.
    virtual void AddCurrentPrDb() {}
    virtual void showWindow() {}
    virtual void hideWindow() {}
};

using LbankSlot = ViewSlot<LbankView>;
