#pragma once

// One row of a knob panel's table: where the knob stands, its range and size,
// and how the panel opens it. The panels build their value objects from these
// rows, so the layout lives in one place and is tested without a screen.

#include "panels/ParameterModuleState.h"

enum class KnobOpenKind {
    Open,   // starts shown
    OpenS,  // starts hidden: the effect speed knob
    OpenE,  // starts hidden: a digit of the attack/decay pair
};

struct PanelKnobRow {
    int knob;        // knob number in the panel's table
    int column;      // knob column whose left edge it starts from
    int shift;       // pixels added to that edge
    int Top;
    int Width;
    int Height;
    int Max;
    int kn;          // 0 large, 5 small knob
    int offset;
    int Param;
    KnobOpenKind open;
};

namespace PanelKnobRows {

// Left edge of a row's box, from the shared column grid.
inline int Left(const PanelKnobRow& row) { return ParameterModule::Kn_Col[row.column] + row.shift; }

// Every knob's box is at 0..Max with control type 3 (a rotary knob).
inline constexpr int KnobMin = 0;
inline constexpr int RotaryKnob = 3;

} // namespace PanelKnobRows
