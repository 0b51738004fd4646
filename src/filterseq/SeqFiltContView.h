#pragma once

// The filter sequencer's step-bar control as core code writes it.
class SeqFiltContView {
public:
    virtual ~SeqFiltContView() = default;
    // Stores step's bar value (0..99) and repaints that bar when it changed;
    // raises no event.
    virtual void SetValue(int step, int value) = 0;
    // Edit mode: 0 slider, 1 draw, 2 line; and the drawing cursor or the default one.
    virtual void setMode(int mode) = 0;
    virtual void setDrawCursor(bool on) = 0;
};
