#pragma once

#include "panels/SwitchableKnob.h"

// A knob of the main panel: tempo, volume or Mix/SEP Outs, by system
// parameter number. kn marks the small Mix/SEP Outs knob.
class ParameterXM : public SwitchableKnob {};
