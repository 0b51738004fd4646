#pragma once

#include "protocol/ViewSlot.h"

// The drum kit window as the controller inputs reach it in learn mode.
class DrumMapView {
public:
    virtual ~DrumMapView() = default;
    // Selects (and scrolls to) the row of that note.
    virtual void selectNoteRow(int note) = 0;
};

using DrumMapSlot = ViewSlot<DrumMapView>;
