/*
 * Completes effect-panel knobs and draws their show and hide changes. The three Open variants
 * share complete and differ only in whether the knob starts visible. Each SetVisible variant
 * ignores a call that changes nothing, stores the new state, then draws through drawVisibility
 * into the knob's own panel when it has one and, for the non-TM variants, also into the effect
 * template window's panel while TempFXWin is set.
 */
#include "panels/ParameterF.h"

#include "protocol/A____A.h"
#include "templates/TempFXView.h"

namespace {

// The effect template window's panel, when that window has one.
FXDrawTarget* templatePanel()
{
    TempFXView* w = TempFXSlot::peek();
    // The template's panel counts only if it is an FXDrawTarget; otherwise nothing is mirrored.
    return w ? dynamic_cast<FXDrawTarget*>(w->FXC()) : nullptr;
}

} // namespace

void ParameterF::complete(int index, bool shown)
{
    mValue = NothingShown;
    IndX = index;
    Value = Min;
    SetMinMax(Min, Max);
    Visible = shown;
    TopX = Top;
    // Left offset that centres a value label in the box: e.g. Width 60 and ValueLabWidth 40 give
    // 30 - 20 = 10.
    LabWidth = Width / 2 - ValueLabWidth / 2;
    LabelTop = Top + Height;
}

void ParameterF::Open(int index) { complete(index, true); }
void ParameterF::OpenE(int index) { complete(index, false); }
void ParameterF::OpenS(int index) { complete(index, false); }

void ParameterF::drawVisibility(FXVisibility::Variant variant, bool ownIsTemplate, bool mirror, bool refresh)
{
    if (panel) {
        const auto d = FXVisibility::drawFor(variant, Visible, ownIsTemplate, box());
        panel->drawBitmap_WH(d.pic, d.x, d.y, d.w, d.h, refresh);
    }
    if (!mirror || !A____A::TempFXWin)
        return;
    // Skips the template panel when it is the same object as the own panel, so the picture is not
    // drawn twice.
    if (FXDrawTarget* t = templatePanel(); t && t != panel) {
        const auto d = FXVisibility::drawFor(variant, Visible, true, box());
        t->drawBitmap_WH(d.pic, d.x, d.y, d.w, d.h, refresh);
    }
}

void ParameterF::SetVisible(bool visible, bool refresh)
{
    if (visible == Visible)
        return;
    Visible = visible;
    drawVisibility(FXVisibility::Variant::Large, false, true, refresh);
}

void ParameterF::SetVisibleTM(bool visible, bool refresh)
{
    if (visible == Visible)
        return;
    Visible = visible;
    drawVisibility(FXVisibility::Variant::Large, true, false, refresh);
}

void ParameterF::SetVisibleE(bool visible, bool refresh)
{
    if (visible == Visible)
        return;
    Visible = visible;
    drawVisibility(FXVisibility::Variant::Pair, false, true, refresh);
}

void ParameterF::SetVisibleETM(bool visible, bool refresh)
{
    if (visible == Visible)
        return;
    Visible = visible;
    drawVisibility(FXVisibility::Variant::Pair, true, false, refresh);
}
