/*
 * Runs each table-filling routine once in a fixed order, with the variation names filled last.
 */
#include "params/NamingTables.h"

#include "params/DrumTables.h"
#include "params/Gen2Tables.h"

namespace Tarq_Functions_3 {

void Fill_Labels_3()
{
    fillPresetLabels();
    fillSystemLabels();
    CNtMapModule::fillCCCol();
    Tarq_Functions_2::fillSndLab();
    fillGen2Labels();
    fillDrumLabels();
    VariationDsc(); // last
}

} // namespace Tarq_Functions_3
