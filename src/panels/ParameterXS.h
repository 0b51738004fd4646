#pragma once

#include "panels/SwitchableKnob.h"

// A knob of the drum-sequence panel, by drum-beat parameter number. These
// knobs are all large and never blocked.
class ParameterXS : public SwitchableKnob {};
