// The library window's sending to the unit, capture of the unit's current
// sound, and the commands that hand one half of an entry to the editor.
#include "library/ui/Lbank.h"

#include "library/LbankModel.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/LMain_Module.h"
#include "protocol/Module1.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr const char* AddToLibKey = "ADD_TO_LIB_ON";

VexoraTar_Prog presetOf(const Tarq_Prog& e)
{
    VexoraTar_Prog p;
    p.Data = e.Data;
    p.Name = e.Name;
    return p;
}

VexoraTar_Seq drumOf(const Tarq_Prog& e)
{
    VexoraTar_Seq s;
    s.Data = e.DataDr;
    s.Name = e.NameDr;
    return s;
}

} // namespace

void Lbank::LbGrid_Change()
{
    if (A____A::GONOT)
        return;
    const int row = selectionIndex();
    if (row >= 0 && model->rowCount() > 0)
        Change_LibSelection(row);
}

void Lbank::Change_LibSelection(int row)
{
    if (row < 0 || model->rowCount() == 0)
        return;
    const int idx = positionOfRow(row);
    if (!AutoL->isChecked())
        return;
    const Tarq_ProgPtr e = idx < Tarq_Lib_Module::LIB_SIZE[A____A::Cur_Cat]
                               ? Tarq_Lib_Module::libEntry(A____A::Cur_Cat, idx)
                               : nullptr;
    if (!e || e->Data.isEmpty())
        return;
    // Data the unit cannot take counts as no part at all.
    const bool preset = Tarq_Lib_Module::hasPresetPart(*e);
    const bool drum = Tarq_Lib_Module::hasDrumPart(*e);
    switch (SendType) {
    case 0:
        if (preset)
            ZZZZZ::Send_Edit_Preset(presetOf(*e));
        if (drum) {
            ZZZZZ::Send_Edit_Drum(drumOf(*e));
            // The preset's echo asked for the drum beat before this load; its
            // answer would show the old one last. Ask again.
            TARQ_MIDI_Module::Dump_Reqest(12, A____A::Cur_SEQ);
        }
        break;
    case 1:
        if (preset)
            ZZZZZ::Send_Edit_Preset(presetOf(*e));
        break;
    case 2:
        if (drum) {
            LMain_Module::SENDTARQMAIN(1, A____A::Cur_SEQ, true);
            ZZZZZ::Send_Edit_Drum(drumOf(*e));
            TARQ_MIDI_Module::Dump_Reqest(12, A____A::Cur_SEQ);
        }
        break;
    default: break;
    }
}

void Lbank::BevelBS_Action(int k)
{
    if (k < 0 || k > 2)
        return;
    SendType = k;
    BevelBS->setText(QString::fromLatin1("Send -> " + SendTypeCap[k]));
}

void Lbank::AutoL_Action()
{
    RenTxT->hide();
}

void Lbank::BevelBA_Action()
{
    A____A::ADD_TO_LIB_ON = true;
    // A lost answer must not turn a later drum-beat dump into an entry.
    CaptureExpiry::arm(AddToLibKey, [] { A____A::ADD_TO_LIB_ON = false; });
    TARQ_MIDI_Module::Dump_Reqest(10, 0);
}

void Lbank::AddCurrentPrDb()
{
    CaptureExpiry::disarm(AddToLibKey);
    if (!A____A::TARQ_PED || !A____A::TARQ_SED)
        return;
    Tarq_Prog e;
    e.Data = A____A::TARQ_PED->Data;
    e.Name = A____A::TARQ_PED->Name;
    e.DataDr = A____A::TARQ_SED->Data;
    e.NameDr = A____A::TARQ_SED->Name;
    e.Cat = A____A::Cur_Cat;
    Tarq_Lib_Module::Libra_AddItem(e, A____A::Cur_Cat);
}

void Lbank::copyPresetOnly()
{
    const int row = selectionIndex();
    if (row < 0 || model->rowCount() == 0)
        return;
    const Tarq_ProgPtr e = Tarq_Lib_Module::libEntry(A____A::Cur_Cat, positionOfRow(row));
    if (!e || !Tarq_Lib_Module::hasPresetPart(*e))
        return;
    Module1::copy_program_from(presetOf(*e));
}

void Lbank::copyDrumBeatOnly()
{
    const int row = selectionIndex();
    if (row < 0 || model->rowCount() == 0)
        return;
    const Tarq_ProgPtr e = Tarq_Lib_Module::libEntry(A____A::Cur_Cat, positionOfRow(row));
    if (!e || !Tarq_Lib_Module::drumDataValid(*e))
        return;
    // A record of its own: the clipboard never shares one with the drum beat editor.
    A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>(drumOf(*e));
}
