/*
 * Carries out the menu and popup commands of the editor. Most do not act on their own. They set a
 * flag or type in A____A and either ask the unit for a dump through Dump_Reqest or open a transfer
 * window through its slot. Commands that send a stored record first check it with sendable:
 * presets must be 74 bytes and drum sequences 51. Parameter copy, paste and templates go through
 * the Templates_Module hooks and do nothing while those hooks are unset.
 */
#include "editor/Menus_Module.h"

#include "app/QRV_FileM_Module.h"
#include "bank/L_File_load.h"
#include "bank/L_File_loadHooks.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/WriteSndView.h"
#include "filterseq/SeqFltView.h"
#include "midi/MidiIOView.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/LProg_Module.h"
#include "protocol/Module1.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "system/SystemWView.h"
#include "templates/Templates_ModuleHooks.h"

#include <memory>

namespace Menus_Module {

namespace {

// These are the request types passed to Dump_Reqest for the preset and drum edit buffers.
constexpr int PresetEdit = 10;
constexpr int DrumEdit = 12;
constexpr int PresetBytes = 74;
constexpr int DrumBytes = 51;

bool sendable(const VexoraTar_ProgPtr& p)
{
    // A null record or one of any other size is never sent.
    return p && p->Data.size() == PresetBytes;
}

bool sendable(const VexoraTar_SeqPtr& s)
{
    return s && s->Data.size() == DrumBytes;
}

// COPYPAR has one entry per template kind 0..9.
bool knownGroup(int kind)
{
    // This keeps COPYPARTYPE inside COPYPAR before it is used as an index.
    return kind >= 0 && kind < int(A____A::COPYPAR.size());
}

void showTransfer(int type, bool receive)
{
    // Receive_TYPE is set even when the window's slot is empty. Both the receive and the transmit
    // windows take their type from it.
    A____A::Receive_TYPE = type;
    if (receive) {
        if (auto* w = M_RECSlot::get())
            w->ShowModal();
    } else if (auto* w = M_TRNSlot::get()) {
        w->ShowModal();
    }
}

template <typename View> void placeBesideMain(View* w, int dx)
{
    if (!w)
        return;
    // Without the hook, the origin is used. For example, dx 575 places the pedal window at (575,
    // 25).
    const QPoint at = hooks::mainWindowPos ? hooks::mainWindowPos() : QPoint();
    w->setPosition(at.x() + dx, at.y() + 25);
    w->showWindow();
}

} // namespace

void Lmenu_mnuCopy_Click()
{
    A____A::COPY_PRG_ON = true;
    TARQ_MIDI_Module::Dump_Reqest(PresetEdit, A____A::Cur_PST);
}

void requestWrite(int kind)
{
    // Kinds other than 2 and 3 return without changing WRTYPE.
    if (kind != 2 && kind != 3)
        return;
    A____A::WRTYPE = kind;
    // Without the answer the request lapses; an open write dialog keeps its own kind.
    CaptureExpiry::arm(WriteSndView::CaptureKey, [] {
        // When no answer arrives, WRTYPE falls back to 0, or to the kind of a write dialog that is
        // open.
        A____A::WRTYPE = 0;
        if (auto* w = WriteSndSlot::peek())
            A____A::WRTYPE = w->kind();
    });
    // Kind 2 requests the preset edit buffer of Cur_PST, and kind 3 the drum edit buffer of
    // Cur_SEQ.
    if (kind == 2)
        TARQ_MIDI_Module::Dump_Reqest(PresetEdit, A____A::Cur_PST);
    else
        TARQ_MIDI_Module::Dump_Reqest(DrumEdit, A____A::Cur_SEQ);
}

void Lmenu_mnuWritePreset()
{
    requestWrite(2);
}

void lmenu_mnuSSNG_Click()
{
    // The flag is set before the request, and the timer is started only if its hook exists.
    A____A::SAVE_PRG_ON = true;
    // Saves the editor's own values when the unit stays silent.
    if (hooks::startPstTimer)
        hooks::startPstTimer();
    TARQ_MIDI_Module::Dump_Reqest(PresetEdit, A____A::Cur_PST);
}

void Lmenu_mnuRecC_Click()
{
    // This requests with 0 rather than Cur_PST, unlike the copy and write commands.
    TARQ_MIDI_Module::Dump_Reqest(PresetEdit, 0);
}

void Lmenu_mnuPaste_Click()
{
    if (sendable(A____A::COPY_PRG))
        ZZZZZ::Send_Edit_Preset(*A____A::COPY_PRG);
}

void Lmenu_mnuPopCopy_Click(int slot)
{
    // An empty slot does nothing.
    if (const auto rec = A____A::presetAt(slot))
        Module1::copy_program_from(*rec);
}

void Lmenu_mnuPopPaste_Click(int slot)
{
    const auto clip = A____A::COPY_PRG;
    // The clipboard preset is written to the given slot under its stored name.
    if (sendable(clip))
        ZZZZZ::Send_Write_Preset(clip->Data, slot, clip->Name);
}

void Lmenu_mnuPopSend_Click(int slot)
{
    const auto rec = A____A::presetAt(slot);
    if (sendable(rec))
        ZZZZZ::Send_Edit_Preset(*rec);
}

void LmenuS_mnuPopCopy_Click(int slot)
{
    const auto rec = A____A::drumAt(slot);
    if (!rec)
        return;
    // The drum clipboard is created on the first copy. After that, the existing record is reused
    // and its data, name and NX are overwritten.
    if (!A____A::COPY_SEQ)
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
    A____A::COPY_SEQ->Data = rec->Data;
    A____A::COPY_SEQ->Name = rec->Name;
    A____A::COPY_SEQ->NX = rec->NX;
}

void LmenuS_mnuPopPaste_Click(int slot)
{
    const auto clip = A____A::COPY_SEQ;
    if (sendable(clip))
        ZZZZZ::Send_Write_Drum(clip->Data, slot, clip->Name);
}

void LmenuS_mnuPopSend_Click(int slot)
{
    const auto rec = A____A::drumAt(slot);
    if (sendable(rec))
        ZZZZZ::Send_Edit_Drum(*rec);
}

void Lmenu_mnuTrnC_Click()
{
    VexoraTar_Prog p;
    // The name stays empty while TARQ_PED is unset. The data is packed from the editor's current
    // values and sent without a size check.
    if (A____A::TARQ_PED)
        p.Name = A____A::TARQ_PED->Name;
    p.Data = TARQ_Code_Module::PackTarq(LProg_Module::Collect_PST());
    ZZZZZ::Send_Edit_Preset(p);
}

void Lmenu_mnuCopyPar_Click()
{
    namespace T = Templates_Module::hooks;
    const int kind = A____A::COPYPARTYPE;
    // The kind comes from COPYPARTYPE, which the menu handler sets before calling this.
    if (knownGroup(kind) && T::CREATETempl)
        A____A::COPYPAR[kind] = T::CREATETempl(kind);
}

void Lmenu_mnuPastePar_Click()
{
    namespace T = Templates_Module::hooks;
    const int kind = A____A::COPYPARTYPE;
    // An empty stored block for the kind is not sent.
    if (knownGroup(kind) && T::SENDTempl && !A____A::COPYPAR[kind].isEmpty())
        T::SENDTempl(kind, A____A::COPYPAR[kind]);
}

void Lmenu_mnuTempl_Click()
{
    if (Templates_Module::hooks::SHOWTempl)
        Templates_Module::hooks::SHOWTempl(A____A::COPYPARTYPE);
}

void Lmenu_mnuRUD_Click()
{
    // "Receive User Data" and "Transmit User Preset Data" both use type 1 and differ only in the
    // window they open.
    showTransfer(1, true);
}

void Lmenu_mnuTUD_Click()
{
    showTransfer(7, false);
}

void Lmenu_mnuTUDP_Click()
{
    showTransfer(1, false);
}

void Lmenu_mnuTUDD_Click()
{
    showTransfer(4, false);
}

void Lmenu_mnuLUD_Click()
{
    QRV_FileM_Module::Set_FileDial(13, QString());
    L_File_load::Load_Vexora_All();
}

void Lmenu_mnuSUD_Click()
{
    QRV_FileM_Module::Set_FileDial(14, QString());
    L_File_load::Save_VexoraTarq_As();
}

void lmenu_mnuLSNG_Click()
{
    // The dialog mode is set even when the load hook is unset.
    QRV_FileM_Module::Set_FileDial(161, QString());
    if (L_File_load::hooks::Load_Vexora_SinglePresetAs)
        L_File_load::hooks::Load_Vexora_SinglePresetAs();
}

void Lmenu_mnuMS_Click()
{
    if (auto* w = MidiIOSlot::get())
        w->showWindow();
}

void Lmenu_mnuSystem()
{
    if (auto* w = SystemWSlot::get())
        w->showWindow();
}

void Lmenu_mnuEXPPED()
{
    placeBesideMain(ExPedSlot::get(), 575);
}

void Lmenu_mnuLHIDE()
{
    placeBesideMain(LHideSlot::get(), 690);
}

void Lmenu_mnuFD_Click(int mode)
{
    auto* w = SeqFltSlot::get();
    SeqFiltContView* sfc = w ? w->SFC() : nullptr;
    if (!sfc)
        return;
    // The draw cursor is switched off first and turned back on only for mode 1, so every other
    // mode leaves it off. A missing view or filter view makes this do nothing.
    sfc->setDrawCursor(false);
    if (mode == 1)
        sfc->setDrawCursor(true);
    sfc->setMode(mode);
}

} // namespace Menus_Module
