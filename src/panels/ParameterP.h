#pragma once

#include "panels/KnobValue.h"

// A pedal-amount knob of the pedal panel (preset parameter 25 or 26).
class ParameterP : public KnobValue {
public:
    // Its own "nothing drawn yet" mark, distinct from the other panels' -99.
    void Open(int index) override
    {
        KnobValue::Open(index);
        mValue = NothingDrawn;
    }

    static constexpr int NothingDrawn = -98;
};
