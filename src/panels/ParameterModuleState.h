#pragma once

// Knob column grid of every knob panel. Header-only plain state so start-up
// (core) fills it and the panels (widgets) read it from one definition.

#include "protocol/A____A.h"

namespace ParameterModule {

// Left edge of knob column k in panel coordinates; start-up stores 68 * k + 9.
inline A____A::Arr<int, 10> Kn_Col{};

} // namespace ParameterModule
