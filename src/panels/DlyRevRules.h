#pragma once

// Knob tables of the delay and reverb panels. Each packs two 4-bit fields of
// one preset parameter on two knobs: the low field keeps the parameter's
// number, the high field a number only the panel and its route know (222 the
// delay treble, 14 the reverb treble).

#include "panels/PanelKnobRow.h"

#include <array>

namespace DlyRules {

inline constexpr int Volume = 19, Time = 20, Repeats = 21, Stereo = 22, Treble = 222;
inline constexpr int LastKnob = 222;

// Rows in the order the panel creates them; small knobs step 5 pixels further
// left for each column.
inline constexpr std::array<PanelKnobRow, 5> Knobs{{
    {Volume, 0, 0, 35, 60, 51, 99, 0, 0, 0, KnobOpenKind::Open},
    {Time, 1, 0, 35, 60, 51, 118, 0, 0, 0, KnobOpenKind::Open},
    {Repeats, 2, -5, 35, 60, 51, 99, 5, 0, 0, KnobOpenKind::Open},
    {Treble, 3, -10, 35, 60, 51, 9, 5, 0, 0, KnobOpenKind::Open},
    {Stereo, 4, -15, 35, 60, 51, 9, 5, 0, 0, KnobOpenKind::Open},
}};
inline constexpr std::array<int, 5> OpenOrder{Volume, Time, Repeats, Stereo, Treble};
// Value objects are painted and their texts redrawn in this order.
inline constexpr std::array<int, 5> PaintOrder{Volume, Time, Repeats, Stereo, Treble};

} // namespace DlyRules

namespace RevRules {

inline constexpr int Volume = 23, Time = 24, Treble = 14;
inline constexpr int LastKnob = 24;

inline constexpr std::array<PanelKnobRow, 3> Knobs{{
    {Volume, 0, 0, 35, 60, 51, 99, 0, 0, 0, KnobOpenKind::Open},
    {Time, 1, 0, 35, 60, 51, 4, 0, 0, 0, KnobOpenKind::Open},
    {Treble, 2, 0, 35, 60, 51, 9, 5, 0, 0, KnobOpenKind::Open},
}};
inline constexpr std::array<int, 3> PaintOrder{Volume, Time, Treble};

} // namespace RevRules
