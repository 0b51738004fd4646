#pragma once

#include "panels/KnobValue.h"

// A knob of the amp panel.
class ParameterA : public KnobValue {};
