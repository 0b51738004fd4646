#pragma once

#include "panels/KnobPanelView.h"

// The effect panel: its row of knobs (ParNSH, by parameter number) and the
// small attack/decay pair (ParNEH 0 and 1), which can be shown and hidden and
// whose ranges follow the effect variation. The "E" operations address the
// pair. On the template window's panel the same calls stand for the knob
// objects' template-panel variants (SetVisibleTM, SetVisibleETM).
class FXClassView : public KnobPanelView {
public:
    virtual void ParValueE(int /*knob*/, const QByteArray& /*text*/, bool /*refresh*/) {}
    virtual void SetValueE(int /*knob*/, int /*value*/, bool /*refresh*/) {}
    virtual void Repaint(int /*knob*/, bool /*refresh*/) {}
    virtual void RepaintE(int /*knob*/, bool /*refresh*/) {}
    // Invalidates the whole panel.
    virtual void reDraw(bool /*erase*/) {}
    // ParNSH(knob).SetVisible / ParNEH(knob).SetVisibleE: nothing when already so.
    virtual void SetVisible(int /*knob*/, bool /*shown*/, bool /*refresh*/) {}
    virtual void SetVisibleE(int /*knob*/, bool /*shown*/, bool /*refresh*/) {}
    // ParNSH(knob).SetMinMax / ParNEH(knob).SetMinMax.
    virtual void SetMinMax(int /*knob*/, int /*min*/, int /*max*/) {}
    virtual void SetMinMaxE(int /*knob*/, int /*min*/, int /*max*/) {}
};
