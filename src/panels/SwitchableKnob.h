#pragma once

#include "panels/KnobValue.h"

// A knob value object that may also stand for a two-state switch (kind 1):
// the effect, main and drum-sequence panels' objects.
class SwitchableKnob : public KnobValue {
public:
    // A switch only ever holds 0 or 1, whatever range it is given.
    void SetMinMax(int min, int max) override
    {
        KnobValue::SetMinMax(min, max);
        if (CntType == Switch) {
            Min = 0;
            Max = 1;
        }
    }

    static constexpr int Switch = 1;
};
