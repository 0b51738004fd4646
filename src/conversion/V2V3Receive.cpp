// Generation-2 messages: what the converter sends a generation-2 unit, what
// it takes back, and the whole-bank receive through the receive window.
#include "conversion/V2V3Module.h"

#include "bank/BankReceive.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "params/ShortNames.h"
#include "protocol/DumpRules.h"
#include "protocol/MidiOut.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace V2V3Module {

namespace {

constexpr int Bank = 100;

// The receive window, when a generation-2 bank receive runs and waits for
// a dump answering request `type`; nullptr otherwise.
M_RECView* receiving(int type)
{
    if (!A____A::Receive_ON || A____A::Receive_TYPE != 88)
        return nullptr;
    auto* rec = M_RECSlot::peek();
    return rec && rec->takeDump(type, true) ? rec : nullptr;
}

} // namespace

void SendLMPV2(int area, int param, int value)
{
    QByteArray m = A____A::V2HEAD;
    m += char(0x01);
    m += char(area);
    m += char(param);
    m += char(value % 16);
    m += char(value / 16);
    m += char(0xF7);
    Midi_Module::Send_sysex(true, m);
}

void MidiExclRecV2(const QByteArray& msg)
{
    struct ClearGonot {
        ~ClearGonot() { A____A::GONOT = false; }
    } clearAtEnd;
    if (Sysex::byteAt(msg, 3) != 0x37 || msg.size() < 7)
        return;
    switch (Sysex::byteAt(msg, 6)) {
    case 0x02: Preset_Dump_UV2(msg); break;
    case 0x03: Sequen_Dump_UV2(msg); break;
    case 0x0B: TARQ_MIDI_Module::Preset_Dump_Edit(msg); break;
    case 0x0D: TARQ_MIDI_Module::Sequen_Dump_Edit(msg); break;
    case 0x0F: TARQ_MIDI_Module::Main_Dump_U(msg); break;
    case 0x11:
        if (A____A::Receive_ON)
            if (auto* t = M_TRNSlot::peek())
                t->TransmitVxt();
        break;
    default: break;
    }
}

void Preset_Dump_UV2(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, 82, true);
    if (m.isEmpty())
        return;
    // Outside a receive, or not the answer awaited: a preset dump means nothing.
    M_RECView* rec = receiving(5);
    if (!rec)
        return;
    V2V3Slot::get(); // the lists to fill, created when needed
    const QByteArray packed = m.mid(7, 74);
    const int slot = A____A::Rec_PST;
    auto p = std::make_shared<VexoraTar_Prog>();
    p->Data = packed;
    p->Name = GetPrgNameV2(TARQ_Code_Module::UnPackTarq(packed));
    TARQ_PRGV2[size_t(slot)] = p;
    if (slot == 0) {
        // A new bank: both of its lists start again.
        clearList(V2V3View::PrGridV2);
        clearList(V2V3View::DrGridV2);
        SaveV2Str = m;
    } else {
        SaveV2Str += m;
    }
    appendRow(V2V3View::PrGridV2, p->Name);
    A____A::Rec_PST = slot + 1;
    rec->setPBar(A____A::Rec_PST);
    if (A____A::Rec_PST < Bank) {
        rec->setStat("Receiving V2 User Bank Preset: " + QByteArray::number(A____A::Rec_PST));
        rec->Fire_ReqV2(5, A____A::Rec_PST, 0);
    } else {
        rec->setStat("V2 User Preset Bank Received");
        A____A::Rec_PST = 0;
        rec->Fire_ReqV2(6, 0, 0);
    }
}

void Sequen_Dump_UV2(const QByteArray& msg)
{
    const QByteArray m = DumpRules::accept(msg, 59, true);
    if (m.isEmpty())
        return;
    const QByteArray packed = m.mid(7, 51);
    const QByteArray name = Tarq_Functions_3::GetSeqName(TARQ_Code_Module::UnPackTarq(packed));
    auto d = std::make_shared<VexoraTar_Seq>();
    d->Data = packed;
    d->Name = name;

    if (!A____A::Receive_ON) {
        // The reply to a single drum-beat request, unless it answers a
        // receive just cancelled.
        if (BankReceive::lateAnswersDropped())
            return;
        V2V3Slot::get();
        A____A::TARQ_SEQV2[size_t(qBound(0, Cur_SEQV2, 200))] = d;
        setRowName(V2V3View::DrGridV2, Cur_SEQV2, name);
        return;
    }
    M_RECView* rec = receiving(6);
    if (!rec)
        return;
    V2V3Slot::get();
    const int slot = A____A::Rec_PST;
    A____A::TARQ_SEQV2[size_t(slot)] = d;
    SaveV2Str += m;
    if (slot == 0)
        clearList(V2V3View::DrGridV2);
    appendRow(V2V3View::DrGridV2, name);
    A____A::Rec_PST = slot + 1;
    rec->setPBar(A____A::Rec_PST + Bank);
    if (A____A::Rec_PST < Bank) {
        rec->setStat("Receiving V2 User Bank Drum: " + QByteArray::number(A____A::Rec_PST));
        rec->Fire_ReqV2(6, A____A::Rec_PST, 0);
    } else {
        // The save dialog waits until this dispatch is over.
        TARQ_MIDI_Module::afterDispatch([] { SaveV2(SaveV2Str); });
    }
}

} // namespace V2V3Module

namespace Tarq_Functions_2 {

void Dump_ReqestV2(int type, int n, int /*extra*/)
{
    QByteArray m = A____A::V2HEAD;
    switch (type) {
    case 5:
    case 6:
        if (n < 0 || n > 127)
            return;
        m += char(type);
        m += char(n);
        break;
    case 10:
    case 12:
    case 14: m += char(type); break;
    default: return;
    }
    m += char(0xF7);
    Midi_Module::Send_sysex(true, m);
}

} // namespace Tarq_Functions_2
