#pragma once

#include "protocol/ViewSlot.h"

// The CC-map editor window as the MIDI setup window reaches it: only to set
// its "Activate CC Mapping" box. Reaching it creates the window hidden once
// the window registers its factory; until then nothing happens.
class CntSetupView {
public:
    virtual ~CntSetupView() = default;
    // Setting the box runs its own handler, which copies it into
    // Midi_Module::CCMapActive.
    virtual void setCheck1(bool on) = 0;
};

using CntSetupSlot = ViewSlot<CntSetupView>;
