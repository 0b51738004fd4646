/*
 * Sets a knob's bounds and rotary range, turns pointer positions into steps through KnobMath, and
 * resets a configured knob on opening.
 */
#include "panels/KnobValue.h"

#include "panels/KnobMath.h"

void KnobValue::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    if (CntType == RotaryKnob)
        Range = float(Max - Min);
}

int KnobValue::KnobImg_Turn(int x, int y, int c)
{
    return KnobMath::KnobImg_Turn(x, y, c, Range);
}

void KnobValue::Open(int /*index*/)
{
    mValue = NothingShown;
    Value = Min;
    // Recomputes Range from the configured bounds.
    SetMinMax(Min, Max);
    Visible = true;
}
