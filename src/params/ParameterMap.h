#pragma once

// The 64 parameters of a preset: their numbers, how two fields share one
// byte, and the split-value properties that keep both halves of each shared
// byte so that editing one half sends the other unchanged.
//
// A formatter that shows a shared byte calls storeSplitFields first; an edit
// of one half goes through editSplitField (or toggleSwitch), which stores the
// half and hands back the whole byte to send.

namespace Tarq_Functions_3 {

// Preset parameter numbers (index into A____A::GPVal, parameter number of an
// area-0 parameter change).
namespace PresetPar {
enum : int {
    FxType = 0,
    FxVariation = 1,
    FxMix = 2,
    FxFilterStereo = 3, // high: filter type 0..9, low: stereo width 0..9
    FxSpeed = 4,        // speed, attack*10+decay, or unused, by variation kind
    FxDepth = 5,
    FxFreq = 6,
    FxReso = 7,
    LfoModSource = 8,   // high: LFO wave 0..4, low: modulation source 0..10
    Switches = 9,       // bits 0..4 section on, bits 6..7 effect order
    FxVolume = 10,
    AmpModel = 11,
    AmpDrive = 12,
    AmpBass = 13,
    AmpMid = 14,
    AmpTreble = 15,
    AmpTrebleCompVol = 16, // high: amp post-treble 0..9, low: compressor volume 0..9
    AmpVolume = 17,
    BoostComp = 18,        // high: boost 0..8, low: compression 0..9
    DelVolume = 19,
    DelTime = 20,
    DelRepeats = 21,
    DelTrebleStereo = 22,  // high: treble 0..9, low: stereo 0..9
    RevVolume = 23,
    RevTrebleTime = 24,    // high: treble 0..9, low: time 0..4
    Pedal1Amount = 25,
    Pedal2Amount = 26,
    Pedal1Dest = 27,
    Pedal2Dest = 28,
    FxSwitch = 29,
    Tempo = 30,
    DrumBeat = 31,
    FirstStep = 32,
    LastStep = 63,
};
} // namespace PresetPar

// Split-value properties, 0 at program start.
inline int FXFilterType = 0;
inline int FXStereoW = 0;
inline int Hide_LFO = 0;
inline int Hide_Mscr = 0;
inline int Sw_FX_On = 0;
inline int Sw_Amp_On = 0;
inline int Sw_Comp_On = 0;
inline int Sw_Dly_On = 0;
inline int Sw_Rev_On = 0;
inline int Sw_Order = 0;
inline int Amp_Trb = 0;
inline int Comp_Vol = 0;
inline int Amp_Boost = 0;
inline int Comp_Drive = 0;
inline int Del_Treble = 0;
inline int Del_Stereo = 0;
inline int Rev_Trb = 0;
inline int Rev_time = 0;

// The switch states as the block lights last showed them; the switch
// formatter repaints only a light whose state differs.
inline int mSw_FX_On = 0;
inline int mSw_Amp_On = 0;
inline int mSw_Comp_On = 0;
inline int mSw_Dly_On = 0;
inline int mSw_Rev_On = 0;

enum class SplitField {
    FXFilterType,
    FXStereoW,
    Hide_LFO,
    Hide_Mscr,
    Sw_FX_On,
    Sw_Amp_On,
    Sw_Comp_On,
    Sw_Dly_On,
    Sw_Rev_On,
    Sw_Order,
    Amp_Trb,
    Comp_Vol,
    Amp_Boost,
    Comp_Drive,
    Del_Treble,
    Del_Stereo,
    Rev_Trb,
    Rev_time,
};

// A whole preset byte, ready for SENDTARQPAR.
struct ParamByte {
    int param;
    int value;
    bool operator==(const ParamByte&) const = default;
};

int& splitProperty(SplitField f);
int splitParam(SplitField f); // the preset parameter the field lives in

// True for 3, 8, 9, 16, 18, 22 and 24.
bool isSplitParam(int p);

// Decodes a shown byte into its two properties (nothing for other params).
void storeSplitFields(int p, int value);

// Builds byte p from its properties; -1 when p is not a shared byte.
// Parameter 9 is built with bit 5 clear.
int packSplitParam(int p);

// Stores v into its property and answers the re-packed byte.
ParamByte editSplitField(SplitField f, int v);

// A section switch flips (0 becomes 1, anything else 0); answers parameter 9.
ParamByte toggleSwitch(SplitField f);

// Fields of the other packed parameters.
inline int highField(int v) { return v / 16; }
inline int lowField(int v) { return v % 16; }
inline int packAttackDecay(int attack, int decay) { return attack * 10 + decay; }
inline int attackOf(int v) { return v / 10; }
inline int decayOf(int v) { return v % 10; }
inline int packStep(int level, int flag) { return level + 128 * flag; }
inline int stepLevel(int v) { return (v % 128) > 99 ? 99 : v % 128; }
inline int stepFlag(int v) { return v / 128; }
inline int switchBit(int v9, int k) { return (v9 >> k) & 1; }
inline int fxOrderOf(int v9) { return (v9 / 64) % 4; }

// Puts every split-value property back to 0.
void resetSplitValues();

} // namespace Tarq_Functions_3
