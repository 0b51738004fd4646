/*
 * Holds the fallback drum-beat operations the hooks start with. The setter stores into GSVal and
 * sends unless GONOT is set. The display pushes 44 bytes through the installed setter with sending
 * muted, and the tempo appears on the main panel.
 */
#include "drumbeat/LDrum_SeqHooks.h"

#include "editor/LMainView.h"
#include "protocol/A____A.h"
#include "protocol/GonotGuard.h"
#include "protocol/LProg_Module.h"
#include "protocol/Sysex.h"

namespace LDrum_Seq::hooks {

void plainSendSeq(int p, int v, bool /*show*/)
{
    if (p < 0 || p > 63)
        return;
    A____A::GSVal[p] = v;
    if (!A____A::GONOT)
        LProg_Module::SendLMP(1, p, v);
}

void plainDisplaySeq(const QByteArray& data)
{
    GonotGuard quiet;
    for (int i = 0; i < 44; ++i)
        SENDTARQSEQ(i, Sysex::byteAt(data, i), true);
}

void plainSeqBpm()
{
    const int v = A____A::GSVal[8];
    if (v < 30 || A____A::GMVal[8] != 1)
        return;
    if (auto* m = LMainSlot::peek()) {
        m->setParValueM(2, QByteArray::number(v) + " BPM");
        m->setKnobValue(2, v);
    }
}

} // namespace LDrum_Seq::hooks
