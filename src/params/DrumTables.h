#pragma once

// Drum-beat naming tables: time bases, sample names by lane, the short sample
// codes used in drum-beat names, and the step-level band map
// (A____A::lab_TB, lab_SAM, lab_SAMS, SeqMap).

namespace Tarq_Functions_3 {

void fillDrumLabels();

} // namespace Tarq_Functions_3
