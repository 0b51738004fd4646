#pragma once

#include "protocol/ViewSlot.h"

// What the MIDI code writes on the drum beat editor: its start/stop LED and
// its play-position strip. Reaching the window creates it hidden.
class LSeqView {
public:
    virtual ~LSeqView() = default;
    virtual void setSeqLed(bool /*on*/) {}
    virtual void setRunnerSVisible(bool /*visible*/) {}
    // Clears the strip and draws the play marker at step 0..31.
    virtual void runBar(int /*step*/, bool /*redraw*/) {}
};

using LSeqSlot = ViewSlot<LSeqView>;
