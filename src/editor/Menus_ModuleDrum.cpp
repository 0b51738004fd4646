// Command bodies of the drum beat editor's menus, pop-ups and clipboard.
#include "editor/Menus_Module.h"

#include "app/QRV_FileM_Module.h"
#include "bank/L_File_load.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"
#include "templates/Templates_ModuleHooks.h"

namespace Menus_Module {

namespace {

constexpr int DrumEdit = 12;

bool holdsDrumBeat(const VexoraTar_SeqPtr& seq)
{
    return seq && seq->Data.size() == 51;
}

} // namespace

void LmenuS_mnuSAM_Click(int index)
{
    const int p = A____A::MenuTag;
    if (p < 4 || p > 7)
        return;
    LDrum_Seq::SENDTARQSEQ(p, A____A::LSeqParSV[size_t(p)] + 10 * (index + 1), true);
}

void LmenuS_mnuSCopy_Click()
{
    A____A::COPY_SEQ_ON = true;
    // A dump that comes later for another reason must not become the clipboard.
    CaptureExpiry::arm(LSeqView::CopyCaptureKey, [] { A____A::COPY_SEQ_ON = false; });
    TARQ_MIDI_Module::Dump_Reqest(DrumEdit, A____A::Cur_SEQ);
}

void LmenuS_mnuSPaste_Click()
{
    if (holdsDrumBeat(A____A::COPY_SEQ))
        ZZZZZ::Send_Edit_Drum(*A____A::COPY_SEQ);
}

void LmenuS_mnuDBT_Click()
{
    if (Templates_Module::hooks::SHOWTempl)
        Templates_Module::hooks::SHOWTempl(1);
}

void LmenuS_mnuDrst_Click(int lane)
{
    if (lane < 0 || lane > 3)
        return;
    // Every step is sent, also where the lane was empty already.
    for (int s = 0; s < 32; ++s) {
        auto& levels = A____A::DMVal[size_t(s)];
        levels[size_t(lane)] = 0;
        LDrum_Seq::SENDTARQSEQ(12 + s, levels[0] + 4 * levels[1] + 16 * levels[2] + 64 * levels[3], true);
    }
}

void LmenuS_mnuDrstA_Click()
{
    for (int lane = 0; lane < 4; ++lane)
        LmenuS_mnuDrst_Click(lane);
}

void LmenuS_mnuLUD_Click()
{
    QRV_FileM_Module::Set_FileDial(13, QString());
    L_File_load::Load_Vexora_All();
}

void LmenuS_mnuSUD_Click()
{
    QRV_FileM_Module::Set_FileDial(14, QString());
    L_File_load::Save_VexoraTarq_As();
}

} // namespace Menus_Module
