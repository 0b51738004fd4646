#pragma once

// The filter sequencer's step-bar control as core code writes it.
class SeqFiltContView {
public:
    virtual ~SeqFiltContView() = default;
    // Stores step's bar value (0..99) and repaints that bar when it changed;
    // raises no event.
    virtual void SetValue(int /*step*/, int /*value*/) {}
};
