#pragma once

// Naming tables of the current preset's values (effect types and amp models
// live in A____A). Filled once at start-up, read-only after.

#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

inline A____A::Arr<QByteArray, 128> lab_MD3;      // modulation source, low nibble of parameter 8
inline A____A::Arr<QByteArray, 30> lab_FX_Stereo;  // effect stereo width, low nibble of parameter 3
inline A____A::Arr<QByteArray, 255> Lab_PedDest;   // expression-pedal destination, parameters 27/28
inline A____A::Arr<QByteArray, 32> Lab_FXOrder;    // effect order, bits 6..7 of parameter 9
inline A____A::Arr<QByteArray, 255> Lab_FXSw;      // FX foot-switch function, short form
inline A____A::Arr<QByteArray, 255> Lab_FXSwX;     // the same, long form for the pick list

// Fills the tables above and A____A::lab_FX3 / lab_AM3.
void fillPresetLabels();

} // namespace Tarq_Functions_3
