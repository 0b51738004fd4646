#include "drumbeat/LDrum_Seq.h"

#include "protocol/A____A.h"
#include "protocol/GonotGuard.h"
#include "protocol/LProg_Module.h"

namespace LDrum_Seq {

namespace {

void showParameter(int p)
{
    switch (p) {
    case 0: SeqVol_Lab(); break;
    case 1: SeqDF_Lab(); break;
    case 2: Seq2TrDst_Lab(); break;
    case 3: SeqTmB_Lab(); break;
    case 4:
    case 5:
    case 6:
    case 7: SeqSampLev_Lab(p); break;
    case 8: SeqBpm_Lab(); break;
    default:
        if (p >= 12 && p <= 43)
            SeqSteps_Lab(p);
        break;
    }
}

} // namespace

void SENDTARQSEQ(int p, int v, bool show)
{
    if (p < 0 || p > 63)
        return;
    A____A::GSVal[size_t(p)] = v;
    if (show)
        showParameter(p);
    if (!A____A::GONOT)
        LProg_Module::SendLMP(1, p, v);
}

void DISPLAY_SEQ(const QByteArray& data)
{
    // Sending stays off for the display and is on again afterwards, also when
    // a formatter fails half way.
    GonotGuard quiet;
    if (data.size() != 44)
        return;
    for (int i = 0; i < 44; ++i)
        SENDTARQSEQ(i, uchar(data[i]), true);
}

} // namespace LDrum_Seq
