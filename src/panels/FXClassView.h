#pragma once

#include "panels/KnobPanelView.h"

// The effect panel: its row of knobs (ParNSH, by parameter number) and the
// small attack/decay pair (ParNEH 0 and 1), which can be shown and hidden and
// whose ranges follow the effect variation. The "E" operations address the
// pair. On the template window's panel the same calls stand for the knob
// objects' template-panel variants (SetVisibleTM, SetVisibleETM).
class FXClassView : public KnobPanelView {
public:
    virtual void ParValueE(int knob, const QByteArray& text, bool refresh) = 0;
    virtual void SetValueE(int knob, int value, bool refresh) = 0;
    virtual void Repaint(int knob, bool refresh) = 0;
    virtual void RepaintE(int knob, bool refresh) = 0;
    // Invalidates the whole panel.
    virtual void reDraw(bool erase) = 0;
    // ParNSH(knob).SetVisible / ParNEH(knob).SetVisibleE: nothing when already so.
    virtual void SetVisible(int knob, bool shown, bool refresh) = 0;
    virtual void SetVisibleE(int knob, bool shown, bool refresh) = 0;
    // ParNSH(knob).SetMinMax / ParNEH(knob).SetMinMax.
    virtual void SetMinMax(int knob, int min, int max) = 0;
    virtual void SetMinMaxE(int knob, int min, int max) = 0;
};
