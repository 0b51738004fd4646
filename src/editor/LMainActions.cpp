/*
 * Carries the main window's events to the shared values and the unit. Wheel and pick handlers
 * compute new values with LMainRules and send them with SENDTARQPAR or SENDTARQMAIN, and LED
 * releases flip switches. Type and variation changes end in a request for the current preset, so
 * the editor reloads the unit's values.
 */
#include "editor/LMainActions.h"

#include "bank/L_File_load.h"
#include "editor/LMainRules.h"
#include "editor/Menus_Module.h"
#include "panels/ParameterModule.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "protocol/LProg_Module.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace LMainActions {

namespace {

void requestPreset()
{
    TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
}

// Indices outside 0..4 get a static dummy, so the returned reference is always valid.
int& sectionSwitch(int index)
{
    using namespace Tarq_Functions_3;
    static int none = 0;
    switch (index) {
    case 0: return Sw_FX_On;
    case 1: return Sw_Amp_On;
    case 2: return Sw_Comp_On;
    case 3: return Sw_Dly_On;
    case 4: return Sw_Rev_On;
    default: return none;
    }
}

} // namespace

void Open(const QByteArray& iniDrm, const QByteArray& iniMain)
{
    // GONOT is raised only around the two loads and is lowered before the two requests are sent.
    A____A::GONOT = true;
    TARQ_MIDI_Module::Sequen_Dump_Edit(LMainRules::withEndMark(iniDrm));
    TARQ_MIDI_Module::Main_Dump_U(LMainRules::withEndMark(iniMain));
    A____A::GONOT = false;
    TARQ_MIDI_Module::Dump_Reqest(14, 0);
    // The receive-current-preset command: the unit's edit buffer.
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
}

void CurPNameWheel(int deltaY)
{
    if (const auto n = LMainRules::slotAfterWheel(A____A::Cur_PST, deltaY))
        LMain_Module::MainSelectPST(*n);
}

void CurBNameWheel(int deltaY)
{
    if (const auto n = LMainRules::slotAfterWheel(A____A::Cur_SEQ, deltaY))
        LMain_Module::MainSelectDRM(*n);
}

// Only 0..63 index GPVal. Nothing is sent when the step changes nothing: value 17 with a positive
// delta and max 17 stays put.
void Increment(int par, int delta, int min, int max)
{
    if (par < 0 || par > 63)
        return;
    if (const auto n = LMainRules::incrementTarget(A____A::GPVal[size_t(par)], delta, min, max))
        Tarq_Functions_3::SENDTARQPAR(par, *n, true);
}

// Unlike the letter keys, the wheel stops at 0 and at 17 or 39 instead of wrapping; other indices
// are ignored.
void ParVVVWheel(int index, int deltaY)
{
    if (index == 0) {
        Increment(0, deltaY, 0, 17);
        // Asked after every wheel event, also at a limit: the unit's own values follow.
        requestPreset();
    } else if (index == 11) {
        Increment(11, deltaY, 0, 39);
    }
}

// With 5 named variations the range is 0..4; the preset is asked for only when the variation
// really moved.
void VarLabWheel(int deltaY)
{
    const int count = LMainRules::variationCount(A____A::GPVal[0]);
    if (count <= 0)
        return;
    const int old = A____A::GPVal[1];
    Increment(1, deltaY, 0, count - 1);
    if (A____A::GPVal[1] != old)
        requestPreset();
}

// n is the number read from the chosen item. For tag 18, item "30" gives Amp_Boost 2, sent as 2 *
// 16 + Comp_Drive. The n - 1 cases turn a number counted from 1 into a 0-based value. Tag 1000
// also resets the variation to 0 before the type is sent.
void applyPick(int tag, int n)
{
    using namespace Tarq_Functions_3;
    switch (tag) {
    case 9:
        Sw_Order = n;
        ParameterModule::X_ValueChanged(9, n);
        break;
    case 18:
        Amp_Boost = n / 10 - 1;
        SENDTARQPAR(18, Amp_Boost * 16 + Comp_Drive, true);
        break;
    case 100:
        ParameterModule::X_ValueChanged(1, n - 1);
        break;
    case 1000:
        A____A::GPVal[1] = 0;
        SENDTARQPAR(0, n - 1, true);
        requestPreset();
        break;
    case 1001:
        SENDTARQPAR(11, n - 1, true);
        break;
    default:
        ParameterModule::X_ValueChanged(tag, n);
        break;
    }
}

void OnOffSw(int index)
{
    if (index < 0 || index > 4)
        return;
    int& sw = sectionSwitch(index);
    sw = sw == 0 ? 1 : 0;
    ParameterModule::X_ValueChanged(9, 0);
}

void SourceSw(int index)
{
    LMain_Module::SENDTARQMAIN(8, index, true);
    LMain_Module::SendCurrentTempo();
}

void ParLedM5()
{
    LMain_Module::SENDTARQMAIN(5, A____A::GMVal[5] == 0 ? 1 : 0, true);
}

// False lets the caller handle the other picture buttons.
bool unitButton(int index)
{
    switch (index) {
    case 4:
        TARQ_MIDI_Module::Dump_Reqest(14, 0);
        return true;
    case 6:
        TARQ_MIDI_Module::Dump_Reqest(10, 0);
        return true;
    case 7:
        Menus_Module::requestWrite(2);
        return true;
    default:
        return false;
    }
}

void sensingTick()
{
    requestPreset();
}

QByteArray currentPresetMessage()
{
    return A____A::QHEAD + char(0x0B) + TARQ_Code_Module::PackTarq(LProg_Module::Collect_PST()) + char(0xF7);
}

void fallbackSave()
{
    if (!A____A::SAVE_PRG_ON)
        return;
    // Cleared before saving, so a second call does nothing until the flag is raised again.
    A____A::SAVE_PRG_ON = false;
    // Built aside: the edit-buffer record keeps the unit's preset and its name.
    L_File_load::PASS_SINGLE_PRESET(currentPresetMessage());
}

} // namespace LMainActions
