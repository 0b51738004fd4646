/*
 * Finds each window or panel that the value formatters write to, and returns nullptr whenever that
 * target is not available, so callers skip it. The template, hidden-parameter and pedal windows
 * are looked up only while their A____A open flags are set, and only through peek. The main and
 * filter-sequencer windows come through get. The panel getters go through their window, and par
 * bounds the preset index.
 */
#include "params/FormatterHosts.h"

#include "protocol/A____A.h"

namespace Tarq_Functions_3::Hosts {

LMainView* lMain()
{
    return LMainSlot::get();
}

TempFXView* tempFX()
{
    // The open flag is tested first, so a closed template never reaches peek.
    return A____A::TempFXWin ? TempFXSlot::peek() : nullptr;
}

TempAmpView* tempAmp()
{
    return A____A::TempAMPWin ? TempAmpSlot::peek() : nullptr;
}

TempDlyView* tempDly()
{
    return A____A::TempDLYWin ? TempDlySlot::peek() : nullptr;
}

LHideView* lHide()
{
    return A____A::Lhide_Win != 0 ? LHideSlot::peek() : nullptr;
}

ExPedView* exPed()
{
    return A____A::ExPed_Win != 0 ? ExPedSlot::peek() : nullptr;
}

SeqFltView* seqFlt()
{
    return SeqFltSlot::get();
}

FXClassView* mainFXC()
{
    // A missing window gives a missing panel, and showKnob then does nothing.
    auto* w = lMain();
    return w ? w->FXC() : nullptr;
}

FXClassView* tempFXC()
{
    auto* w = tempFX();
    return w ? w->FXC() : nullptr;
}

AmpClassView* mainAmpC()
{
    auto* w = lMain();
    return w ? w->AmpC() : nullptr;
}

AmpClassView* tempAmpC()
{
    auto* w = tempAmp();
    return w ? w->AmpC() : nullptr;
}

CompClassView* mainCompC()
{
    auto* w = lMain();
    return w ? w->CompC() : nullptr;
}

DlyClassView* mainDlyC()
{
    auto* w = lMain();
    return w ? w->DlyC() : nullptr;
}

DlyClassView* tempDlyC()
{
    auto* w = tempDly();
    return w ? w->DlyC() : nullptr;
}

RevClassView* mainRevC()
{
    auto* w = lMain();
    return w ? w->RevC() : nullptr;
}

MainClassView* mainMainC()
{
    auto* w = lMain();
    return w ? w->MainC() : nullptr;
}

void showKnob(KnobPanelView* panel, int knob, const QByteArray& text, int value)
{
    // A null panel is the normal case for closed windows, not an error.
    if (!panel)
        return;
    // The text goes in before the value, so the knob already has its new text when the value
    // arrives.
    panel->ParValue(knob, text, true);
    panel->SetValue(knob, value, true);
}

int par(int n)
{
    // Numbers outside 0..63 read as 0; for example, par(64) gives 0.
    return (n >= 0 && n <= 63) ? A____A::GPVal[n] : 0;
}

} // namespace Tarq_Functions_3::Hosts
