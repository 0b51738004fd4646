#pragma once

// The generation-2 effect types, amp models and modulation sources
// (A____A::lab_FX2, lab_AM2, lab_MD2) for the converter.

namespace Tarq_Functions_3 {

void fillGen2Labels();

} // namespace Tarq_Functions_3
