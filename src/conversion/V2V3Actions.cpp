/*
 * Carries out what the converter window's converted lists offer. Rows index the converted arrays
 * V2V3Module::TARQ_PRGV3 and A____A::TARQ_SEQV3 through preset() and drum(), which give null
 * outside 0-200, and the menu choices copy, send or write that row. A Write choice only records
 * its kind and row in writeKind and writeRow and then opens the write dialog. The hooks set by
 * installWriteHooks read those two values back later, so installWriteHooks must run before the
 * dialog asks for its item. TransV3 copies the converted rows into the user bank before it opens
 * the transmit window.
 */
#include "conversion/V2V3Actions.h"

#include "app/Shell.h"
#include "bank/DrmBnView.h"
#include "bank/M_TRNView.h"
#include "bank/PstBnView.h"
#include "bank/WriteSndView.h"
#include "conversion/V2V3Module.h"
#include "conversion/V2V3ModuleHooks.h"
#include "protocol/A____A.h"
#include "protocol/Module1.h"
#include "protocol/ZZZZZ_Senders.h"

namespace V2V3Actions {

namespace {

// The number of user-bank slots that SEQ_CHANGE and TransV3 address.
constexpr int Bank = 100;

VexoraTar_ProgPtr preset(int row)
{
    return row >= 0 && row <= 200 ? V2V3Module::TARQ_PRGV3[size_t(row)] : nullptr;
}

VexoraTar_SeqPtr drum(int row)
{
    return row >= 0 && row <= 200 ? A____A::TARQ_SEQV3[size_t(row)] : nullptr;
}

QList<QByteArray> menu(const QByteArray& name)
{
    const QByteArray n = name.trimmed();
    // The separator sits at index 1, so the chosen entry's first letter, not its position, picks
    // the action.
    return {"Copy " + n, "-", "Send " + n + " to V3 buffer", "Write " + n + " to V3 Bank"};
}

void openWrite(int kind, int row)
{
    // Sets both the shared write type and this file's own copy; the hooks read only the copy.
    A____A::WRTYPE = kind;
    writeKind = kind;
    writeRow = row;
    // If get() gives no window, nothing opens, but the kind and row stay recorded.
    if (auto* w = WriteSndSlot::get()) {
        w->setV3A(true);
        w->show();
    }
}

} // namespace

QList<QByteArray> presetMenu(const QByteArray& name)
{
    return menu(name);
}

QList<QByteArray> drumMenu(const QByteArray& name)
{
    return menu(name);
}

void presetChoice(const QByteArray& entry, int row)
{
    const auto r = preset(row);
    // An empty entry maps to 0 and does nothing; the separator "-" also falls to the default case.
    switch (entry.isEmpty() ? 0 : entry[0]) {
    case 'C':
        if (r)
            Module1::copy_program_from(*r);
        break;
    case 'S':
        if (r)
            ZZZZZ::Send_Edit_PresetV3(*r);
        break;
    // Write needs no record here, because the row is looked up again when the dialog pops it.
    case 'W': openWrite(2, row); break;
    default: break;
    }
}

void drumChoice(const QByteArray& entry, int row)
{
    const auto s = drum(row);
    switch (entry.isEmpty() ? 0 : entry[0]) {
    case 'C':
        if (s) {
            // A record of the clipboard's own: nothing else holds it.
            auto copy = std::make_shared<VexoraTar_Seq>();
            copy->Data = s->Data;
            copy->Name = s->Name;
            copy->NX = s->NX;
            A____A::COPY_SEQ = copy;
        }
        break;
    case 'S':
        if (s)
            ZZZZZ::Send_Edit_DrumV3(*s);
        break;
    case 'W': openWrite(3, row); break;
    default: break;
    }
}

void autoSend(int row)
{
    // Uses the plain preset sender, not the V3 sender that the Send entry uses.
    if (const auto r = preset(row))
        ZZZZZ::Send_Edit_Preset(*r);
}

void SEQ_CHANGE(int n)
{
    // Only the generation-2 bank's own slots exist on the unit.
    if (n < 0 || n >= Bank || A____A::GONOT)
        return;
    V2V3Module::Cur_SEQV2 = n;
    V2V3Module::SendLMPV2(0, 24, n + 100);
    V2V3Module::SendLMPV2(2, 1, n + 100);
    // Asks the unit for drum beat n (request type 6).
    Tarq_Functions_2::Dump_ReqestV2(6, n, 0);
}

void TransV3()
{
    const int presets = V2V3Module::rowCount(V2V3View::PrGridV3);
    const int drums = V2V3Module::rowCount(V2V3View::DrGridV3);
    // Both lists must have rows. The preset check comes first, so with both lists empty only the
    // preset message shows.
    if (presets == 0) {
        Shell::MsgBox(QStringLiteral(" No V3 Preset data to send"));
        return;
    }
    if (drums == 0) {
        Shell::MsgBox(QStringLiteral(" No V3 DrumBeat data to send"));
        return;
    }
    if (!Shell::Ask(QStringLiteral("Vexoratarq 3 Presets 00-99 and Drumbeats 00-99 will be replaced with converted "
                                   "Preset and Drumbeat data.")))
        return;
    // Only the slots that go out are replaced, each by a copy, so a later
    // write into the user bank leaves the converted list alone.
    for (int i = 0; i < qMin(presets, Bank); ++i)
        if (const auto& r = V2V3Module::TARQ_PRGV3[size_t(i)]) {
            A____A::TARQ_PRG[size_t(i)] = std::make_shared<VexoraTar_Prog>(*r);
            // The bank window's name cell is updated only when its flag is set and the window
            // exists.
            if (A____A::PstBn_Win)
                if (auto* b = PstBnSlot::peek())
                    b->setPrGridName(i, r->Name);
        }
    for (int j = 0; j < qMin(drums, Bank); ++j)
        if (const auto& s = A____A::TARQ_SEQV3[size_t(j)]) {
            A____A::TARQ_SEQ[size_t(j)] = std::make_shared<VexoraTar_Seq>(*s);
            if (A____A::DrmBn_Win)
                if (auto* b = DrmBnSlot::peek())
                    b->setPrGridName(j, s->Name);
        }
    A____A::Receive_TYPE = 7;
    if (auto* t = M_TRNSlot::get()) {
        t->setV3A(true);
        t->ShowModal();
    }
}

void installWriteHooks()
{
    // Each hook answers only for its own kind, so the preset hook gives null after a drum beat's
    // Write.
    V2V3Module::hooks::popPresetV3 = []() -> VexoraTar_ProgPtr { return writeKind == 2 ? preset(writeRow) : nullptr; };
    V2V3Module::hooks::popDrumV3 = []() -> VexoraTar_SeqPtr { return writeKind == 3 ? drum(writeRow) : nullptr; };
}

} // namespace V2V3Actions
