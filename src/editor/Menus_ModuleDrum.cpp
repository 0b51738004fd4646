// Command bodies of the drum beat editor's pop-ups and menus.
#include "editor/Menus_Module.h"

#include "drumbeat/LDrum_Seq.h"
#include "protocol/A____A.h"

namespace Menus_Module {

void LmenuS_mnuSAM_Click(int index)
{
    const int p = A____A::MenuTag;
    if (p < 4 || p > 7)
        return;
    LDrum_Seq::SENDTARQSEQ(p, A____A::LSeqParSV[size_t(p)] + 10 * (index + 1), true);
}

} // namespace Menus_Module
