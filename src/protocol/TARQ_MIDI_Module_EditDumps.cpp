// Edit-buffer dumps (0B preset, 0D drum beat): keep and show what the unit
// holds, then serve the one-shot requests that were waiting for it. The echo
// twins see what the editor itself just sent, whose record is already stored.
#include "bank/BankTransmit.h"
#include "bank/L_File_loadHooks.h"
#include "bank/PstBnView.h"
#include "bank/WriteSndView.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "library/LbankView.h"
#include "params/ShortNames.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/LProg_Module.h"
#include "protocol/Module1.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "templates/Templates_ModuleHooks.h"

namespace TARQ_MIDI_Module {

namespace {

template <typename Rec>
QByteArray nameOf(const std::shared_ptr<Rec>& r)
{
    return r ? r->Name : QByteArray();
}

void openWriteDialog(const QByteArray& packed, const QByteArray& name)
{
    A____A::WriteStr = packed;
    // The answer came: the request stays until OK or Cancel of the dialog.
    CaptureExpiry::disarm(WriteSndView::CaptureKey);
    if (auto* w = WriteSndSlot::get()) {
        w->setRenTxT(name);
        w->show();
    }
}

// The preset edit buffer's new record, named after the current bank slot when
// it holds the same data.
void keepPresetEdit(const QByteArray& packed, const QByteArray& values)
{
    auto rec = std::make_shared<VexoraTar_Prog>();
    rec->Data = packed;
    const auto slot = A____A::presetAt(A____A::Cur_PST);
    rec->Name = (slot && slot->Data == packed) ? slot->Name
                                               : Tarq_Functions_3::GetPrgName(values);
    A____A::TARQ_PED = rec;
}

// Once a preset has been selected, the current bank slot follows the edit buffer.
void catchPresetSlot(const QByteArray& packed, const QByteArray& values)
{
    const auto slot = A____A::presetAt(A____A::Cur_PST);
    if (!slot)
        return;
    if (slot->Data != packed) {
        slot->Data = packed;
        slot->Name = Tarq_Functions_3::GetPrgName(values);
    }
    if (A____A::PstBn_Win)
        if (auto* b = PstBnSlot::peek())
            b->setPrGridName(A____A::Cur_PST, slot->Name);
}

void keepDrumEdit(const QByteArray& packed, const QByteArray& values)
{
    auto rec = std::make_shared<VexoraTar_Seq>();
    rec->Data = packed;
    const auto slot = A____A::drumAt(A____A::Cur_SEQ);
    rec->Name = (slot && slot->Data == packed) ? slot->Name
                                               : Tarq_Functions_3::GetSeqName(values);
    A____A::TARQ_SED = rec;
}

// What both preset handlers do after the display: the drum-beat request and
// the pending write, copy and save.
void servePresetRequests(const QByteArray& m, const QByteArray& packed)
{
    Dump_Reqest(12, 0);
    if (A____A::WRTYPE == 2)
        openWriteDialog(packed, nameOf(A____A::TARQ_PED));
    if (A____A::COPY_PRG_ON && A____A::TARQ_PED)
        Module1::copy_program_from(*A____A::TARQ_PED);
    const bool save = A____A::SAVE_PRG_ON;
    A____A::SAVE_PRG_ON = false;
    A____A::COPY_PRG_ON = false;
    // The save dialog is modal: it opens once this dispatch is over, with the
    // flag already consumed, so MIDI arriving meanwhile cannot open another.
    if (save)
        afterDispatch([m] { L_File_load::hooks::PASS_SINGLE_PRESET(m); });
}

void serveDrumRequests(const QByteArray& packed)
{
    if (A____A::COPY_SEQ_ON)
        CaptureExpiry::disarm(LSeqView::CopyCaptureKey);
    if (A____A::COPY_SEQ_ON && A____A::TARQ_SED) {
        auto copy = std::make_shared<VexoraTar_Seq>();
        copy->Data = A____A::TARQ_SED->Data;
        copy->Name = A____A::TARQ_SED->Name;
        A____A::COPY_SEQ = copy;
        if (auto* l = LSeqSlot::get())
            l->enableEditPaste();
    }
    if (A____A::AddSeqTpl) {
        Templates_Module::hooks::ADDDCURTempl(1);
        A____A::AddSeqTpl = false;
        CaptureExpiry::disarm("AddSeqTpl");
    }
    if (A____A::ADD_TO_LIB_ON)
        if (auto* lib = LbankSlot::get())
            lib->AddCurrentPrDb();
    A____A::ADD_TO_LIB_ON = false;
    A____A::COPY_SEQ_ON = false;
    if (A____A::WRTYPE == 3)
        openWriteDialog(packed, nameOf(A____A::TARQ_SED));
}

} // namespace

void Preset_Dump_Edit(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::PresetLen, true);
    if (m.isEmpty())
        return;
    const QByteArray packed = m.mid(7, 74);
    const QByteArray values = TARQ_Code_Module::UnPackTarq(packed);
    keepPresetEdit(packed, values);
    LProg_Module::DISPLAY_PST(values);
    const bool refreshOnly = BankTransmit::takeRefreshAnswer();
    if (A____A::catchPst && !refreshOnly)
        catchPresetSlot(packed, values);
    if (auto* v = LMainSlot::peek()) {
        v->setCurPNo(DumpRules::threeDigits(A____A::Cur_PST));
        v->setCurPName(nameOf(A____A::TARQ_PED));
    }
    servePresetRequests(m, packed);
}

void Preset_Dump_EditE(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::PresetLen, false);
    if (m.isEmpty())
        return;
    const QByteArray packed = m.mid(7, 74);
    LProg_Module::DISPLAY_PST(TARQ_Code_Module::UnPackTarq(packed));
    if (auto* v = LMainSlot::peek())
        v->setCurPName(nameOf(A____A::TARQ_PED));
    servePresetRequests(m, packed);
}

void Sequen_Dump_Edit(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::DrumLen, true);
    if (m.isEmpty())
        return;
    const QByteArray packed = m.mid(7, 51);
    const QByteArray values = TARQ_Code_Module::UnPackTarq(packed);
    keepDrumEdit(packed, values);
    LDrum_Seq::DISPLAY_SEQ(values);
    if (auto* v = LMainSlot::peek()) {
        v->setCurBNo(DumpRules::threeDigits(A____A::Cur_SEQ));
        v->setCurBName(nameOf(A____A::TARQ_SED));
    }
    serveDrumRequests(packed);
}

void Sequen_Dump_EditE(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::DrumLen, false);
    if (m.isEmpty())
        return;
    const QByteArray packed = m.mid(7, 51);
    LDrum_Seq::DISPLAY_SEQ(TARQ_Code_Module::UnPackTarq(packed));
    if (auto* v = LMainSlot::peek())
        v->setCurBName(nameOf(A____A::TARQ_SED));
    serveDrumRequests(packed);
}

} // namespace TARQ_MIDI_Module
