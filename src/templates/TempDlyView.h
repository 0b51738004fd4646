#pragma once

#include "panels/KnobPanelView.h"
#include "protocol/ViewSlot.h"

// The delay template window as the value formatters write it. Written only
// while A____A::TempDLYWin is set.
class TempDlyView {
public:
    virtual ~TempDlyView() = default;
    virtual DlyClassView* DlyC() = 0;
    // OnOffSw 3: the delay block light gets iLedR(led).
    virtual void setOnOffSw(int index, int led) = 0;
};

using TempDlySlot = ViewSlot<TempDlyView>;
