#pragma once

// The main window's ParValueNOT flags: while element i is set, no knob panel
// draws or keeps a value text for parameter i (the amp template's panel reads
// the same flags). Plain state so the core formatters can set them too.

#include "protocol/A____A.h"

namespace KnobPanelState {

inline A____A::Arr<bool, 244> ParValueNOT{};

inline bool valueTextOff(int i)
{
    return i >= 0 && i < int(ParValueNOT.size()) && ParValueNOT[size_t(i)];
}

} // namespace KnobPanelState
