#pragma once

// Names shown by the controller-map editor: the 128 MIDI controllers and the
// parameters a mapping can target. Filled once at start-up, read-only after.

#include "protocol/A____A.h"

namespace CNtMapModule {

inline A____A::Arr<QByteArray, 127> CCCol; // MIDI controller number -> name

void fillCCCol();

} // namespace CNtMapModule

namespace Tarq_Functions_2 {

// Target parameter of a mapping minus one (a mapping stores 0 for "none").
inline A____A::Arr<QByteArray, 40> SndLab;

void fillSndLab();

} // namespace Tarq_Functions_2
