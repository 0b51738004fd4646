#pragma once

// The effect panel's knob table, its hit test and the route of its small
// attack/decay pair, free of any drawing.

#include "panels/PanelKnobRow.h"

#include <array>
#include <optional>

namespace FXRules {

inline constexpr int Top = 56;
inline constexpr int Height = 51;

// First row by preset parameter: 5 depth, 2 FX-dry mix, 6 frequency or key,
// 4 speed, 7 resonance, 10 volume, 3 stereo width (low field of 3).
inline constexpr int Depth = 5, Mix = 2, Freq = 6, Speed = 4, Reso = 7, Volume = 10, StereoW = 3;
// The pair: tens digit (attack) and units digit (decay) of parameter 4.
inline constexpr int Attack = 0, Decay = 1;

inline constexpr int LastRowKnob = 20;   // ParNSH 0..20
inline constexpr int LastPairKnob = 2;   // ParNEH 0..2
inline constexpr int LastPairHit = 8;    // the hit test looks at 0..8

// Rows in the order the panel creates them.
inline constexpr std::array<PanelKnobRow, 7> RowKnobs{{
    {Depth, 0, 0, Top, 60, Height, 198, 0, 0, 0, KnobOpenKind::Open},
    {Mix, 1, 0, Top, 60, Height, 99, 0, 0, 0, KnobOpenKind::Open},
    {Freq, 2, 0, Top, 60, Height, 99, 0, 0, 0, KnobOpenKind::Open},
    {Speed, 3, 25, Top, 60, Height, 198, 0, 1, 0, KnobOpenKind::OpenS},
    {Reso, 5, -21, Top, 60, Height, 99, 5, 0, 0, KnobOpenKind::Open},
    {Volume, 6, -29, Top, 60, Height, 99, 5, 0, 0, KnobOpenKind::Open},
    {StereoW, 7, -37, Top, 60, Height, 9, 5, 0, 0, KnobOpenKind::Open},
}};
// The attack digit is one pixel wider, so the two boxes meet without a gap.
inline constexpr std::array<PanelKnobRow, 2> PairKnobs{{
    {Attack, 3, -5, Top, 61, Height, 9, 5, 1, 1, KnobOpenKind::OpenE},
    {Decay, 4, -13, Top, 60, Height, 9, 5, 0, 1, KnobOpenKind::OpenE},
}};
// The order the panel opens its first row in.
inline constexpr std::array<int, 7> RowOpenOrder{Volume, Mix, StereoW, Speed, Depth, Freq, Reso};

// The speed knob's range while the speed formatter shows it.
inline constexpr int SpeedShownMax = 115;

struct Box {
    int Left;
    int Top;
    int Width;
    int Height;
    bool Visible;
};

// Box of an element, or nothing where the panel holds none (or the hit test
// skips it).
using RowBoxes = std::array<std::optional<Box>, LastRowKnob + 1>;
using PairBoxes = std::array<std::optional<Box>, LastPairHit + 1>;

struct Hit {
    int index;  // element found, -1 for none
    int parTy;  // kind found: 0 first row, 1 pair; unchanged when nothing is found
};

// A visible first-row knob under the point wins at once; a hidden one is only
// remembered and the pair is tried after it, the last pair element under the
// point winning whether it is shown or not.
Hit FindIndex(int x, int y, const RowBoxes& row, const PairBoxes& pair, int parTy);

// Preset parameter 4 from the pair's digits.
inline int PairValue(int attack, int decay) { return 10 * attack + decay; }

// The pair's route: nothing while GONOT is set; otherwise the digit just
// changed goes to ValTab and parameter 4 is sent from both digits.
void XE_ValueChanged(int changedDigit, int attack, int decay);

} // namespace FXRules
