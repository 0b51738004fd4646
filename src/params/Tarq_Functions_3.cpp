#include "params/Tarq_Functions_3.h"

#include "protocol/A____A.h"
#include "protocol/LProg_Module.h"

#include <algorithm>

namespace Tarq_Functions_3 {

void SENDTARQPAR(int p, int v, bool /*show*/)
{
    if (p < 0 || p > 63)
        return;
    v = std::clamp(v, 0, 255);
    A____A::GPVal[p] = v;
    if (!A____A::GONOT)
        LProg_Module::SendLMP(0, p, v);
}

} // namespace Tarq_Functions_3
