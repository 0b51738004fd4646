#pragma once

namespace Tarq_Functions_3 {

// Stores preset parameter p = v in GPVal, shows it when show is true, and
// sends the change unless GONOT is set.
void SENDTARQPAR(int p, int v, bool show);

} // namespace Tarq_Functions_3
