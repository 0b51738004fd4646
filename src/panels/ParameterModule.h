#pragma once

// The one way from a changed knob, switch or pick-list value to the unit.
// Each routing operation packs two-field parameters, builds the switch byte,
// routes the tempo by its source or keeps the drum send in its band, and hands
// the result to the sender of the parameter's area. While GONOT is set they
// do nothing at all.

#include "panels/ParameterModuleState.h"

class KnobTable;

namespace ParameterModule {

// Kind of knob the latest successful hit test of any panel found: 0 preset
// knob, 1 the effect panel's small pair, 2 drum-sequence panel, 3 main panel.
inline int ParTy = 0;
inline constexpr int PresetKnob = 0;
inline constexpr int EffectPair = 1;
inline constexpr int DrumSeqKnob = 2;
inline constexpr int MainKnob = 3;

// Preset parameters: amp, effect, delay, pedal panels, switches, pick lists.
// 16 and 18 are the amp's high fields here; 222 is the delay treble.
void X_ValueChanged(int p, int v);
// Compressor panel: 16 and 18 are the low fields.
void X_ValueChangedC(int p, int v);
// Reverb panel: 24 the time, 14 the treble (both of parameter 24).
void X_ValueChangedR(int p, int v);
// Main panel: system parameters, the tempo by its source.
void XM_ValueChanged(int p, int v);
// Drum-sequence panel: drum-beat parameters, the send level kept in its band,
// the tempo by its source.
void XQ_ValueChanged(int p, int v);

// Sets BlockMe of the main window's amp 17, 12, 13, effect 2, 5, 6 and delay
// 19, 20, 21 knobs. Every press passes false.
void BlockPresPar(bool b);
// Kept beside BlockPresPar; blocks nothing.
void BlockMainPar(bool b);

// The main window's panels hand their knobs here so BlockPresPar reaches them;
// a panel clears its entry when it goes.
enum class MainSection { Amp, Effect, Delay };
void setMainKnobs(MainSection section, KnobTable* knobs);
KnobTable* mainKnobs(MainSection section);

// Tempo source (system parameter 8) to the parameter it edits.
enum class TempoArea { None, System, DrumBeat, Preset };
struct TempoTarget {
    TempoArea area;
    int param;
};
TempoTarget TempoBySource(int source);

// The drum beat's send value for level v while the stored send is s (its band
// chooses delay, filter or reverb); -1 when s lies in no band.
int DrumSendInBand(int s, int v);

} // namespace ParameterModule
