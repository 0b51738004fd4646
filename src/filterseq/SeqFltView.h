#pragma once

#include "protocol/ViewSlot.h"

// What the MIDI code writes on the filter-sequencer window: its play-position
// strip. Reaching the window creates it hidden.
class SeqFltView {
public:
    virtual ~SeqFltView() = default;
    virtual void setRunner1Visible(bool /*visible*/) {}
    // Clears the strip and draws the play marker at step 0..31.
    virtual void runBar(int /*step*/, bool /*redraw*/) {}
};

using SeqFltSlot = ViewSlot<SeqFltView>;
