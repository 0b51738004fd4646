#pragma once

// Every naming table of the program, and the one routine that fills them.

#include "params/ControllerTables.h"
#include "params/LabelLookup.h"
#include "params/PresetTables.h"
#include "params/SystemTables.h"
#include "params/VariationTables.h"
#include "protocol/A____A.h"

namespace Tarq_Functions_3 {

// Fills every naming table; called once while the application opens, before
// the user bank is loaded. Each step is a plain assignment, so calling it
// again gives the same tables.
void Fill_Labels_3();

} // namespace Tarq_Functions_3
