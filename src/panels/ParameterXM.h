#pragma once

#include "panels/KnobValue.h"

// A knob of the main panel: tempo, volume or Mix/SEP Outs, by system
// parameter number. kn marks the small Mix/SEP Outs knob.
class ParameterXM : public KnobValue {
public:
    // A switch (kind 1) only ever holds 0 or 1, whatever range it is given.
    void SetMinMax(int min, int max) override
    {
        KnobValue::SetMinMax(min, max);
        if (CntType == SwitchKind) {
            Min = 0;
            Max = 1;
        }
    }

    static constexpr int SwitchKind = 1;
};
