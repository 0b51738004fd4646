#pragma once

#include "filterseq/SeqFiltContView.h"
#include "protocol/ViewSlot.h"

// The filter-sequencer window as core code writes it. It has no open flag:
// reaching it creates it hidden (the widget layer registers the factory) and
// writing its controls does not show it.
class SeqFltView {
public:
    virtual ~SeqFltView() = default;
    // The step-bar control.
    virtual SeqFiltContView* SFC() = 0;
    // Envelope-flag light of step s gets iLedG(led) as its backdrop.
    virtual void setGen(int step, int led) = 0;
    // The play-position strip.
    virtual void setRunner1Visible(bool visible) = 0;
    // Clears the strip and draws the play marker at step 0..31.
    virtual void runBar(int step, bool redraw) = 0;
    // Shown within the main window as its parent.
    virtual void showWithin() = 0;
};

using SeqFltSlot = ViewSlot<SeqFltView>;
