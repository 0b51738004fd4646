#pragma once

#include "panels/KnobValue.h"

// A knob of the compressor, delay and reverb panels.
class ParameterD : public KnobValue {};
