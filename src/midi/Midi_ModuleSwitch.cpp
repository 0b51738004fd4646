#include "midi/Midi_Module.h"

#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "editor/L_Menu_ModuleState.h"
#include "filterseq/SeqFltView.h"
#include "protocol/LMain_Module.h"

#include <algorithm>

namespace Midi_Module {

namespace {

constexpr int kFootFunction = 45; // system parameter: what controller 83 does
constexpr int kChannel = 10;      // system parameter: 0 all, 1..16

// The system-setting store without its display: keep the value and, unless
// sending is suppressed, tell the unit.
void storeSystem(int p, int v)
{
    LMain_Module::SENDTARQMAIN(p, v, false);
}

int channelStatus()
{
    // "All channels" (0) and anything out of range still give a valid status.
    return 0xB0 + std::clamp(A____A::GMVal[kChannel], 1, 16) - 1;
}

// Borrows the foot-switch function for one controller-83 message.
void switchWith(int function, int value)
{
    const int saved = A____A::GMVal[kFootFunction];
    storeSystem(kFootFunction, function);
    Send_CC(true, channelStatus(), 83, value);
    storeSystem(kFootFunction, saved);
}

void showDrumLeds(bool on)
{
    if (auto* m = LMainSlot::get())
        m->setSeqLed(on);
    if (auto* s = LSeqSlot::get())
        s->setSeqLed(on);
}

void showRunnerS(bool visible)
{
    if (auto* s = LSeqSlot::get())
        s->setRunnerSVisible(visible);
}

} // namespace

void Seq_Start_Stop(int type)
{
    switch (type) {
    case 1:
        L_Menu_Module::ParLedSeqOn = 1;
        switchWith(46, 127);
        SongPos = 0;
        showRunnerS(true);
        showDrumLeds(true);
        break;
    case 0:
        switchWith(47, 127);
        L_Menu_Module::ParLedSeqOn = 0;
        showRunnerS(false);
        showDrumLeds(false);
        break;
    case 11:
        SongPos = 0;
        showRunnerS(true);
        // A stop hid the filter sequencer's strip; the next start brings it back.
        if (auto* f = SeqFltSlot::peek())
            f->setRunner1Visible(true);
        L_Menu_Module::ParLedSeqOn = 1;
        showDrumLeds(true);
        break;
    case 10:
        if (auto* f = SeqFltSlot::get())
            f->setRunner1Visible(false);
        L_Menu_Module::ParLedSeqOn = 0;
        showDrumLeds(false);
        break;
    default:
        break;
    }
}

void Effect_ONOFF()
{
    const int saved = A____A::GMVal[kFootFunction];
    A____A::FXPedState = !A____A::FXPedState;
    storeSystem(kFootFunction, 1);
    const bool on = A____A::FXPedState;
    Send_CC(true, channelStatus(), 83, on ? 127 : 0);
    if (auto* m = LMainSlot::get())
        m->setPedLed(on);
    storeSystem(kFootFunction, saved);
}

void TUNER_ON()
{
    switchWith(50, 127);
}

} // namespace Midi_Module
