#include "bank/BankLists.h"

#include "bank/DrmBnView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LSeqView.h"
#include "protocol/A____A.h"

namespace BankLists {

void refreshAllNames()
{
    if (A____A::PstBn_Win)
        if (auto* v = PstBnSlot::peek())
            for (int n = 0; n < 200; ++n)
                v->setPrGridName(n, A____A::TARQ_PRG[n] ? A____A::TARQ_PRG[n]->Name : QByteArray());
    if (A____A::DrmBn_Win)
        if (auto* v = DrmBnSlot::peek())
            for (int n = 0; n < 200; ++n)
                v->setPrGridName(n, A____A::TARQ_SEQ[n] ? A____A::TARQ_SEQ[n]->Name : QByteArray());
    // The drum beat editor's list takes the names whether it is shown or not.
    if (auto* v = LSeqSlot::get())
        for (int n = 0; n < 200; ++n)
            v->setPrGridName(n, A____A::TARQ_SEQ[n] ? A____A::TARQ_SEQ[n]->Name : QByteArray());
}

} // namespace BankLists
