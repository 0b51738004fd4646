#pragma once

// State the value formatters share with the generation-2 module.

#include "protocol/A____A.h"

namespace Tarq_Functions_2 {

// The caption of the formatter that built one last; handed to each control.
inline QByteArray PAR_CAP;

// Envelope flag (0 or 1) of each filter-sequencer step, kept by EnvStep_Lab.
inline A____A::Arr<int, 31> GenON{};

// Back to the program-load values (tests use it).
inline void resetSharedCaption()
{
    PAR_CAP.clear();
    GenON.fill(0);
}

} // namespace Tarq_Functions_2
