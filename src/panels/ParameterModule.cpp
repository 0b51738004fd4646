/*
 * Routes changed values from each panel to the unit's senders. Every routing operation first
 * passes enter, which drops the call while GONOT is set and otherwise stores the value in ValTab.
 * The parameter number then chooses a split-field packer, the preset, main or drum-beat sender, or
 * the tempo router. Preset routes end with a fresh edit-buffer dump request after an effect
 * variation change. The main window's amp, effect and delay knob tables are registered here so
 * BlockPresPar can set their BlockMe flags.
 */
#include "panels/ParameterModule.h"

#include "drumbeat/LDrum_Seq.h"
#include "panels/KnobTable.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/LMain_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <array>

namespace ParameterModule {

namespace {

using Tarq_Functions_3::SplitField;

// One slot per MainSection, indexed by the enumerator's value; null until a panel registers.
std::array<KnobTable*, 3> g_mainKnobs{};

// The frame every routing operation shares: nothing at all while a dump is
// shown, otherwise the handed value is remembered.
bool enter(int v)
{
    if (A____A::GONOT)
        return false;
    A____A::ValTab = v;
    return true;
}

void sendPreset(int p, int v)
{
    Tarq_Functions_3::SENDTARQPAR(p, v, true);
}

void sendField(SplitField f, int v)
{
    // editSplitField turns the field edit into a parameter number and value, which go out as a
    // preset parameter.
    const auto b = Tarq_Functions_3::editSplitField(f, v);
    sendPreset(b.param, b.value);
}

// A new variation changes what the other effect parameters mean, so the whole
// edit buffer is fetched again after it.
void afterPresetSend(int p)
{
    if (p == Tarq_Functions_3::PresetPar::FxVariation)
        TARQ_MIDI_Module::Dump_Reqest(10, A____A::Cur_PST);
}

void tempoBySource(int v)
{
    // GMVal[8] holds the tempo source; e.g. source 1 sends v as drum-beat parameter 8, and an
    // unknown source sends nothing.
    const TempoTarget t = TempoBySource(A____A::GMVal[8]);
    switch (t.area) {
    case TempoArea::System: LMain_Module::SENDTARQMAIN(t.param, v, true); break;
    case TempoArea::DrumBeat: LDrum_Seq::SENDTARQSEQ(t.param, v, true); break;
    case TempoArea::Preset: sendPreset(t.param, v); break;
    case TempoArea::None: break;
    }
}

} // namespace

void X_ValueChanged(int p, int v)
{
    if (!enter(v))
        return;
    switch (p) {
    case 3: sendField(SplitField::FXStereoW, v); break;
    // Parameter 9 ignores v; its value is rebuilt by packSplitParam.
    case 9: sendPreset(9, Tarq_Functions_3::packSplitParam(9)); break;
    case 16: sendField(SplitField::Amp_Trb, v); break;
    case 18: sendField(SplitField::Amp_Boost, v); break;
    case 22: sendField(SplitField::Del_Stereo, v); break;
    case 222: sendField(SplitField::Del_Treble, v); break;
    case 30: break; // the preset tempo goes only by the tempo source
    default: sendPreset(p, v); break;
    }
    // Runs for every routed number, 30 included; only the variation number triggers the dump.
    afterPresetSend(p);
}

void X_ValueChangedC(int p, int v)
{
    if (!enter(v))
        return;
    switch (p) {
    case 16: sendField(SplitField::Comp_Vol, v); break;
    case 18: sendField(SplitField::Comp_Drive, v); break;
    default: sendPreset(p, v); break;
    }
    afterPresetSend(p);
}

void X_ValueChangedR(int p, int v)
{
    if (!enter(v))
        return;
    switch (p) {
    case 24: sendField(SplitField::Rev_time, v); break;
    case 14: sendField(SplitField::Rev_Trb, v); break;
    default: sendPreset(p, v); break;
    }
    afterPresetSend(p);
}

void XM_ValueChanged(int p, int v)
{
    if (!enter(v))
        return;
    // System parameter 2 is the tempo, so it follows the source instead of going straight out.
    if (p == 2)
        tempoBySource(v);
    else
        LMain_Module::SENDTARQMAIN(p, v, true);
}

void XQ_ValueChanged(int p, int v)
{
    if (!enter(v))
        return;
    if (p == 1) {
        // The stored send GSVal[1] fixes the band; e.g. stored 150 with level 20 sends 120, and
        // outside every band nothing is sent.
        const int s = DrumSendInBand(A____A::GSVal[1], v);
        if (s >= 0)
            LDrum_Seq::SENDTARQSEQ(1, s, true);
    } else if (p == 8) {
        tempoBySource(v);
    } else {
        LDrum_Seq::SENDTARQSEQ(p, v, true);
    }
}

void BlockPresPar(bool b)
{
    struct Entry {
        MainSection section;
        int knob;
    };
    static constexpr Entry order[] = {
        {MainSection::Amp, 17},    {MainSection::Amp, 12},    {MainSection::Amp, 13},
        {MainSection::Effect, 2},  {MainSection::Effect, 5},  {MainSection::Effect, 6},
        {MainSection::Delay, 19},  {MainSection::Delay, 20},  {MainSection::Delay, 21},
    };
    // Sections not registered and knobs not created are skipped.
    for (const Entry& e : order)
        if (KnobTable* t = mainKnobs(e.section))
            if (KnobValue* k = t->at(e.knob))
                k->BlockMe = b;
}

void BlockMainPar(bool /*b*/) {}

void setMainKnobs(MainSection section, KnobTable* knobs)
{
    // The section indexes the three-slot array directly; passing nullptr clears the entry.
    g_mainKnobs[size_t(section)] = knobs;
}

KnobTable* mainKnobs(MainSection section)
{
    return g_mainKnobs[size_t(section)];
}

TempoTarget TempoBySource(int source)
{
    switch (source) {
    case 0: return {TempoArea::System, 2};
    case 1: return {TempoArea::DrumBeat, 8};
    case 2: return {TempoArea::Preset, 30};
    default: return {TempoArea::None, -1};
    }
}

int DrumSendInBand(int s, int v)
{
    // Bands: 0..99 keeps v, 100..199 adds 100, 200..249 adds 200; e.g. s 210 with v 30 gives 230.
    if (s >= 0 && s <= 99)
        return v;
    if (s >= 100 && s <= 199)
        return v + 100;
    if (s >= 200 && s <= 249)
        return v + 200;
    return -1;
}

} // namespace ParameterModule
