// User-bank dumps (02 preset, 03 drum beat). The dump names no slot: during a
// bank receive it is the slot Rec_PST expects, otherwise the current one.
#include "bank/BankReceive.h"
#include "bank/M_RECView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "params/ShortNames.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/DumpRules.h"
#include "protocol/LProg_Module.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace TARQ_MIDI_Module {

namespace {

// Replaces the slot's data and gives it a short name only when the data differ,
// so a name the user gave survives an identical dump.
template <typename Rec>
void storeIfChanged(const std::shared_ptr<Rec>& slot, const QByteArray& packed,
                    const QByteArray& generatedName)
{
    if (!slot || slot->Data == packed)
        return;
    slot->Data = packed;
    slot->Name = generatedName;
}

template <typename Rec>
QByteArray nameOf(const std::shared_ptr<Rec>& r)
{
    return r ? r->Name : QByteArray();
}

void presetBankRow(int s, const QByteArray& name)
{
    if (A____A::PstBn_Win)
        if (auto* b = PstBnSlot::peek())
            b->setPrGridName(s, name);
}

void drumWindowRow(int s, const QByteArray& name)
{
    if (auto* l = LSeqSlot::get())
        l->setPrGridName(s, name);
}

// During a bank transfer a user-bank dump is taken only by a receive, and only
// as the answer it waits for (request `type`); outside one, a dump that may
// answer a receive just closed is dropped too. False: ignore the dump.
bool wanted(int type)
{
    if (A____A::Receive_ON) {
        auto* rec = M_RECSlot::peek();
        return rec && rec->takeDump(type, false);
    }
    return !BankReceive::lateAnswersDropped();
}

} // namespace

void Preset_Dump_U(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::PresetLen, true);
    if (m.isEmpty() || !wanted(5))
        return;
    const QByteArray packed = m.mid(7, 74);
    const QByteArray values = TARQ_Code_Module::UnPackTarq(packed);
    const int s = A____A::Receive_ON ? A____A::Rec_PST : A____A::Cur_PST;
    const auto slot = A____A::presetAt(s);
    storeIfChanged(slot, packed, Tarq_Functions_3::GetPrgName(values));
    if (slot)
        presetBankRow(s, slot->Name);

    if (A____A::Receive_ON) {
        A____A::Rec_PST = s + 1;
        auto* rec = M_RECSlot::peek();
        if (rec)
            rec->setPBar(A____A::Rec_PST);
        if (A____A::Rec_PST < 200) {
            if (rec) {
                rec->setStat("Receiving User Bank Preset: " + QByteArray::number(A____A::Rec_PST));
                rec->Fire_Req(5, A____A::Rec_PST, 0);
            }
        } else {
            A____A::Rec_PST = 0;
            if (rec) {
                rec->setStat("User Preset Bank Received");
                rec->Fire_Req(6, 0, 0);
            }
        }
        return;
    }

    LProg_Module::DISPLAY_PST(values);
    if (auto* v = LMainSlot::peek()) {
        v->setCurPNo(DumpRules::threeDigits(s));
        v->setCurPName(nameOf(slot));
    }
    Dump_Reqest(12, A____A::Cur_SEQ);
}

void Sequen_Dump_U(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, DumpRules::DrumLen, true);
    if (m.isEmpty() || !wanted(6))
        return;
    const QByteArray packed = m.mid(7, 51);
    const QByteArray values = TARQ_Code_Module::UnPackTarq(packed);
    const int s = A____A::Receive_ON ? A____A::Rec_PST : A____A::Cur_SEQ;
    const auto slot = A____A::drumAt(s);
    storeIfChanged(slot, packed, Tarq_Functions_3::GetSeqName(values));
    if (slot)
        drumWindowRow(s, slot->Name);

    if (A____A::Receive_ON) {
        A____A::Rec_PST = s + 1;
        auto* rec = M_RECSlot::peek();
        if (rec)
            rec->setPBar(A____A::Rec_PST + 200);
        if (A____A::Rec_PST < 200) {
            if (rec) {
                rec->setStat("Receiving User Bank Drum: " + QByteArray::number(A____A::Rec_PST));
                rec->Fire_Req(6, A____A::Rec_PST, 0);
            }
        } else if (rec) {
            rec->close();
        }
        return;
    }

    LDrum_Seq::DISPLAY_SEQ(values);
    if (auto* v = LMainSlot::peek()) {
        v->setCurBNo(DumpRules::threeDigits(s));
        v->setCurBName(nameOf(slot));
    }
}

} // namespace TARQ_MIDI_Module
